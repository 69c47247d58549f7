"""Particle effects: assets/particles/effects.py -> XML particle plists and their textures.

Every plist carries the full key set an emitter reads (gravity and radial modes both), so a
reader never meets a missing key; emissionRate is written as maxParticles / particleLifespan,
the rate such emitters use.
"""

import importlib.util
import plistlib

import common

COLOUR_KEYS = ("Red", "Green", "Blue", "Alpha")


def _load(path):
    module_spec = importlib.util.spec_from_file_location(f"seamlark_particles_{path.stem}", path)
    module = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(module)
    return module


def load_effects(src):
    """effects.py (the shared BASE, the shell's effects and textures), then every other recipe
    file of particles/ (one per workshop or side game), each with EFFECTS and maybe TEXTURES.
    Answers [(path, EFFECTS, TEXTURES)], BASE and every texture by name."""
    folder = src / "particles"
    shared = _load(folder / "effects.py")
    files = [(folder / "effects.py", shared)]
    files += [(p, _load(p)) for p in sorted(folder.glob("*.py")) if p.name != "effects.py"]
    textures = {}
    for path, module in files:
        for name, texture in getattr(module, "TEXTURES", {}).items():
            if name in textures:
                raise common.AssetError(name, f"texture listed twice (again in particles/{path.name})")
            textures[name] = (path, texture)
    return [(p, getattr(m, "EFFECTS", {})) for p, m in files], shared.BASE, textures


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
    # One key per channel, the channel last: startColorRed ... startColorVarianceAlpha, the
    # names the engine's particle loader reads.
    for prefix in ("startColor", "startColorVariance", "finishColor", "finishColorVariance"):
        for name, value in zip(COLOUR_KEYS, e[prefix]):
            d[f"{prefix}{name}"] = float(value)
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
    files, base, textures = load_effects(ctx.src)
    shared = ctx.src / "particles" / "effects.py"   # holds BASE, which every plist starts from
    futures = []
    seen = set()
    for source, effects in files:
        for name, settings in effects.items():
            if name in seen:
                raise common.AssetError(name, f"listed twice (again in particles/{source.name})")
            seen.add(name)
            if settings["texture"] not in textures:
                raise common.AssetError(name, f"unknown texture {settings['texture']}")
            out = ctx.out / name
            if ctx.needs(out, [source, shared]):
                futures.append(ctx.submit(name, write_plist, name, settings, base, out))
    for name, (source, (w, h, body)) in textures.items():
        out = ctx.out / name
        if ctx.needs(out, [source]):
            futures.append(ctx.submit(name, write_texture, w, h, body, out))
    common.wait_all(futures)
