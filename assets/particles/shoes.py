"""The shoe workshop's particles: the sparks where a hammer drives a nail, and the polish
spray's mist from the can's nozzle."""

ADDITIVE = (770, 1)
NORMAL = (770, 771)

EFFECTS = {
    # A hit on a nail: a quick burst of golden sparks and grey dust (the scene keeps the
    # emitter stopped and restarts it at the nail for each hit).
    "Hammer_hit_Part.plist": dict(
        texture="particle_star.png", maxParticles=70, duration=0.2, particleLifespan=0.5,
        particleLifespanVariance=0.15, gravity=(0.0, -420.0), speed=210.0, speedVariance=70.0,
        angle=90.0, angleVariance=70.0, startParticleSize=20.0, startParticleSizeVariance=8.0,
        finishParticleSize=4.0, startColor=(1.0, 0.9, 0.4, 1.0),
        startColorVariance=(0.0, 0.1, 0.3, 0.0), finishColor=(1.0, 1.0, 1.0, 0.0),
        rotationStartVariance=90.0, rotationEnd=180.0, sourcePositionVariance=(6.0, 4.0),
        blend=ADDITIVE),
    # The polish spray: a steady fan of soft mist puffs leaving the nozzle to the left and a
    # little down, widening as they fade (it emits all the time; the scene shows it by moving
    # the emitter to the nozzle and hides it by parking it off the canvas).
    "SprayPartical_2.plist": dict(
        texture="particle_glow.png", maxParticles=70, duration=-1.0, particleLifespan=0.55,
        particleLifespanVariance=0.15, speed=260.0, speedVariance=50.0, angle=200.0,
        angleVariance=13.0, startParticleSize=16.0, startParticleSizeVariance=6.0,
        finishParticleSize=46.0, finishParticleSizeVariance=10.0,
        startColor=(0.96, 0.92, 1.0, 0.9), startColorVariance=(0.04, 0.06, 0.0, 0.1),
        finishColor=(0.85, 0.8, 0.95, 0.0), sourcePositionVariance=(3.0, 3.0), blend=NORMAL),
}
