"""Particle effects: assets/particles/effects.py -> cocos-style XML plists and their textures.

Every plist carries the full key set an emitter reads (gravity and radial modes both), so a
reader never meets a missing key; emissionRate is written as maxParticles / particleLifespan,
the rate such emitters use.
"""

import importlib.util
import plistlib

import common

COLOUR_KEYS = ("Red", "Green", "Blue", "Alpha")


def load_effects(src):
    path = src / "particles" / "effects.py"
    module_spec = importlib.util.spec_from_file_location("seamlark_particle_effects", path)
    module = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(module)
    return path, module


def emitter(settings, base):
    e = dict(base, **settings)
    unknown = set(settings) - set(base) - {"texture"}
    if unknown:
        raise ValueError(f"unknown settings {sorted(unknown)}")
    d = {}
    for key in ("maxParticles", "emitterType", "positionType"):
        d[key] = int(e[key])
    for key in ("duration", "particleLifespan", "particleLifespanVariance", "speed",
                "speedVariance", "angle", "angleVariance", "startParticleSize",
                "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance",
                "rotationStart", "rotationStartVariance", "rotationEnd", "rotationEndVariance",
                "radialAcceleration", "radialAccelVariance", "tangentialAcceleration",
                "tangentialAccelVariance", "maxRadius", "maxRadiusVariance", "minRadius",
                "minRadiusVariance", "rotatePerSecond", "rotatePerSecondVariance"):
        d[key] = float(e[key])
    d["gravityx"], d["gravityy"] = map(float, e["gravity"])
    d["sourcePositionx"], d["sourcePositiony"] = map(float, e["sourcePosition"])
    d["sourcePositionVariancex"], d["sourcePositionVariancey"] = map(float, e["sourcePositionVariance"])
    for prefix in ("startColor", "startColorVariance", "finishColor", "finishColorVariance"):
        head, tail = (prefix[:-len("Variance")], "Variance") if prefix.endswith("Variance") else (prefix, "")
        for name, value in zip(COLOUR_KEYS, e[prefix]):
            d[f"{head}{name}{tail}"] = float(value)
    d["blendFuncSource"], d["blendFuncDestination"] = map(int, e["blend"])
    d["textureFileName"] = e["texture"]
    d["emissionRate"] = float(e["maxParticles"]) / max(float(e["particleLifespan"]), 0.001)
    d["configName"] = "seamlark"
    return d


def write_plist(name, settings, base, out):
    common.write_atomically(out, plistlib.dumps(emitter(settings, base), fmt=plistlib.FMT_XML,
                                                sort_keys=True))


def write_texture(size_w, size_h, body, out):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size_w}" height="{size_h}" '
           f'viewBox="0 0 {size_w} {size_h}">{body}</svg>')
    common.render_svg(svg, out, size_w, size_h)


def build(ctx):
    source, effects = load_effects(ctx.src)
    futures = []
    for name, settings in effects.EFFECTS.items():
        if settings["texture"] not in effects.TEXTURES:
            raise common.AssetError(name, f"unknown texture {settings['texture']}")
        out = ctx.out / name
        if ctx.needs(out, [source]):
            futures.append(ctx.submit(name, write_plist, name, settings, effects.BASE, out))
    for name, (w, h, body) in effects.TEXTURES.items():
        out = ctx.out / name
        if ctx.needs(out, [source]):
            futures.append(ctx.submit(name, write_texture, w, h, body, out))
    common.wait_all(futures)
