"""The particle effects, as emitter settings (one per particle plist).

Each effect lists only what differs from BASE. Angles in degrees (0 = right, 90 = up),
speeds in units per second, gravity in units per second squared (y up), colours as
(red, green, blue, alpha) in 0..1 with a matching variance. `duration` -1 emits for ever.
`texture` names one of TEXTURES below (white shapes: the colours tint them).
Emitters spawn maxParticles / particleLifespan particles a second, so a short burst sets
maxParticles high to get a full burst within its duration. Blend pairs: (770, 771) = source alpha / one minus source alpha (normal, for confetti and
notes), (770, 1) = source alpha / one (additive glow, for sparkles and stars).
"""

NORMAL = (770, 771)
ADDITIVE = (770, 1)

BASE = dict(
    maxParticles=50, duration=-1.0, particleLifespan=1.0, particleLifespanVariance=0.0,
    emitterType=0, gravity=(0.0, 0.0), speed=100.0, speedVariance=0.0, angle=90.0,
    angleVariance=0.0, startParticleSize=24.0, startParticleSizeVariance=0.0,
    finishParticleSize=24.0, finishParticleSizeVariance=0.0,
    startColor=(1, 1, 1, 1), startColorVariance=(0, 0, 0, 0),
    finishColor=(1, 1, 1, 1), finishColorVariance=(0, 0, 0, 0),
    rotationStart=0.0, rotationStartVariance=0.0, rotationEnd=0.0, rotationEndVariance=0.0,
    sourcePosition=(0.0, 0.0), sourcePositionVariance=(0.0, 0.0), positionType=0,
    blend=NORMAL, radialAcceleration=0.0, radialAccelVariance=0.0,
    tangentialAcceleration=0.0, tangentialAccelVariance=0.0,
    maxRadius=0.0, maxRadiusVariance=0.0, minRadius=0.0, minRadiusVariance=0.0,
    rotatePerSecond=0.0, rotatePerSecondVariance=0.0,
)

EFFECTS = {
    # A finished phase: a shower of bright confetti from above the top edge (the game puts
    # the emitter at (384, 868)); wide enough to rain over the whole canvas.
    "PhaseCompleteParticle.plist": dict(
        texture="particle_confetti.png", maxParticles=420, duration=1.6,
        particleLifespan=4.2, particleLifespanVariance=0.8, gravity=(0.0, -160.0),
        speed=90.0, speedVariance=60.0, angle=270.0, angleVariance=35.0,
        startParticleSize=26.0, startParticleSizeVariance=8.0, finishParticleSize=22.0,
        startColor=(0.65, 0.6, 0.6, 1.0), startColorVariance=(0.35, 0.4, 0.4, 0.0),
        finishColor=(0.65, 0.6, 0.6, 1.0), finishColorVariance=(0.35, 0.4, 0.4, 0.0),
        rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=540.0,
        rotationEndVariance=360.0, sourcePositionVariance=(620.0, 30.0)),
    # A finished tool step: a quick ring of golden sparkles bursting out of the point.
    "ToolCompleteParticle.plist": dict(
        texture="particle_star.png", maxParticles=240, duration=0.25, particleLifespan=0.9,
        particleLifespanVariance=0.3, gravity=(0.0, -120.0), speed=230.0, speedVariance=70.0,
        angle=90.0, angleVariance=180.0, startParticleSize=42.0, startParticleSizeVariance=12.0,
        finishParticleSize=10.0, startColor=(1.0, 0.85, 0.25, 1.0),
        startColorVariance=(0.0, 0.15, 0.25, 0.0), finishColor=(1.0, 1.0, 1.0, 0.0),
        rotationStartVariance=90.0, rotationEnd=180.0, rotationEndVariance=90.0,
        sourcePositionVariance=(12.0, 12.0), blend=ADDITIVE),
    # The title's play button: pink stars popping out and falling.
    "Pink_Star_Particle.plist": dict(
        texture="particle_star.png", maxParticles=300, duration=0.35, particleLifespan=1.3,
        particleLifespanVariance=0.3, gravity=(0.0, -380.0), speed=300.0, speedVariance=90.0,
        angle=90.0, angleVariance=75.0, startParticleSize=46.0, startParticleSizeVariance=14.0,
        finishParticleSize=18.0, startColor=(1.0, 0.45, 0.75, 1.0),
        startColorVariance=(0.0, 0.2, 0.2, 0.0), finishColor=(1.0, 0.75, 0.9, 0.0),
        rotationStartVariance=180.0, rotationEnd=360.0, rotationEndVariance=180.0,
        sourcePositionVariance=(70.0, 30.0)),
    # The night sky: a slow drift of soft glowing specks over the upper canvas.
    "SkyParticle.plist": dict(
        texture="particle_glow.png", maxParticles=70, particleLifespan=5.0,
        particleLifespanVariance=2.0, speed=8.0, speedVariance=6.0, angle=0.0,
        angleVariance=180.0, startParticleSize=14.0, startParticleSizeVariance=8.0,
        finishParticleSize=6.0, startColor=(0.75, 0.85, 1.0, 0.9),
        startColorVariance=(0.1, 0.1, 0.0, 0.1), finishColor=(0.75, 0.85, 1.0, 0.0),
        sourcePosition=(512.0, 560.0), sourcePositionVariance=(540.0, 220.0), blend=ADDITIVE),
    # Twinkling stars above the house (the night stops them after 5 s).
    "Sky_star.plist": dict(
        texture="particle_star.png", maxParticles=45, particleLifespan=2.2,
        particleLifespanVariance=1.0, speed=0.0, startParticleSize=26.0,
        startParticleSizeVariance=12.0, finishParticleSize=4.0,
        startColor=(1.0, 0.95, 0.6, 1.0), startColorVariance=(0.0, 0.05, 0.3, 0.0),
        finishColor=(1.0, 1.0, 1.0, 0.0), rotationStartVariance=45.0, rotationEnd=90.0,
        sourcePosition=(512.0, 610.0), sourcePositionVariance=(520.0, 160.0), blend=ADDITIVE),
}


def _notes(colour):
    """Music notes floating up and away from the title's radio, one colour per emitter."""
    return dict(
        texture="particle_note.png", maxParticles=5, particleLifespan=2.6,
        particleLifespanVariance=0.5, gravity=(12.0, 20.0), speed=70.0, speedVariance=20.0,
        angle=75.0, angleVariance=30.0, startParticleSize=40.0, startParticleSizeVariance=8.0,
        finishParticleSize=30.0, startColor=(*colour, 1.0), finishColor=(*colour, 0.0),
        rotationStart=-15.0, rotationStartVariance=10.0, rotationEnd=15.0,
        rotationEndVariance=15.0, sourcePositionVariance=(14.0, 10.0))


EFFECTS.update({
    "note_lightBlue.plist": _notes((0.45, 0.82, 1.0)),
    "note_green.plist": _notes((0.35, 0.85, 0.45)),
    "note_pink.plist": _notes((1.0, 0.45, 0.72)),
})

# The particle textures: white shapes (SVG body, size) tinted by each particle's colour.
TEXTURES = {
    "particle_confetti.png": (32, 20, '<rect x="1" y="1" width="30" height="18" rx="5" fill="#fff"/>'),
    "particle_star.png": (48, 48, '<polygon points="24,1 30,17 47,18 34,29 38,46 24,36 10,46 14,29 '
                                  '1,18 18,17" fill="#fff" stroke-linejoin="round"/>'),
    "particle_note.png": (40, 48, '<ellipse cx="12" cy="38" rx="11" ry="8" fill="#fff" '
                                  'transform="rotate(-20 12 38)"/><rect x="19" y="4" width="5" '
                                  'height="36" fill="#fff"/><path d="M22,4 Q36,8 36,22 Q30,14 22,14 Z" '
                                  'fill="#fff"/>'),
    "particle_glow.png": (32, 32, '<defs><radialGradient id="g"><stop offset="0" stop-color="#fff"/>'
                                  '<stop offset="1" stop-color="#fff" stop-opacity="0"/>'
                                  '</radialGradient></defs><circle cx="16" cy="16" r="16" fill="url(#g)"/>'),
}
