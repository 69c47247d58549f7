"""The trousers workshop's particles: the iron's steam."""

EFFECTS = {
    # Soft white puffs rising from the iron's sole while it moves.
    "Ironsmoke_Particle.plist": dict(
        texture="particle_glow.png", maxParticles=60, duration=1.0, particleLifespan=1.2,
        particleLifespanVariance=0.3, gravity=(0.0, 60.0), speed=40.0, speedVariance=15.0,
        angle=90.0, angleVariance=30.0, startParticleSize=36.0, startParticleSizeVariance=10.0,
        finishParticleSize=80.0, startColor=(1.0, 1.0, 1.0, 0.7),
        startColorVariance=(0.0, 0.0, 0.0, 0.1), finishColor=(1.0, 1.0, 1.0, 0.0),
        sourcePositionVariance=(30.0, 6.0)),
}
