"""The knitwear workshops' particles: the sparkles where a needle knits a band."""

ADDITIVE = (770, 1)

EFFECTS = {
    # A stitch: a small puff of white and golden sparkles around the needles' tips (the scene
    # keeps the emitter stopped and restarts it for each stitch).
    "Seamlark_muffler_praticle.plist": dict(
        texture="particle_star.png", maxParticles=60, duration=0.3, particleLifespan=0.7,
        particleLifespanVariance=0.2, gravity=(0.0, -60.0), speed=120.0, speedVariance=40.0,
        angle=90.0, angleVariance=180.0, startParticleSize=22.0, startParticleSizeVariance=8.0,
        finishParticleSize=6.0, startColor=(1.0, 0.95, 0.7, 1.0),
        startColorVariance=(0.0, 0.05, 0.3, 0.0), finishColor=(1.0, 1.0, 1.0, 0.0),
        rotationStartVariance=90.0, rotationEnd=180.0, sourcePositionVariance=(14.0, 10.0),
        blend=ADDITIVE),
}
