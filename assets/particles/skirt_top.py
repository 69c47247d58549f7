"""The rotary cutter's spray of fabric bits, restarted every 0.1 s once the cutter runs."""

EFFECTS = {
    "cut_part.plist": dict(
        texture="particle_confetti.png", maxParticles=60, duration=0.15, particleLifespan=0.6,
        particleLifespanVariance=0.2, gravity=(0.0, -300.0), speed=160.0, speedVariance=60.0,
        angle=120.0, angleVariance=50.0, startParticleSize=14.0, startParticleSizeVariance=5.0,
        finishParticleSize=6.0, startColor=(1.0, 0.85, 0.9, 1.0),
        startColorVariance=(0.0, 0.15, 0.1, 0.0), finishColor=(1.0, 1.0, 1.0, 0.0),
        rotationStartVariance=180.0, rotationEnd=360.0, rotationEndVariance=180.0,
        sourcePositionVariance=(8.0, 8.0)),
}
