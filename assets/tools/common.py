"""What every asset kind shares: the build context handed to each kind's build(ctx), and the
small helpers that keep generation incremental and safe (atomic writes, tool runs)."""

import os
import subprocess
import sys
import threading
from pathlib import Path

HERE = Path(__file__).resolve()


class AssetError(RuntimeError):
    """A failure tied to one asset; the orchestrator prints the name and exits non-zero."""

    def __init__(self, name, message):
        super().__init__(f"{name}: {message}")
        self.asset = name


class Context:
    """One kind's view of a generation run.

    src, out   the source folder (assets/) and the output folder (build/assets/), as Paths
    pool       a shared concurrent.futures executor; submit independent work to it
    kind       this kind's name; module is its generator file
    needs(out_path, inputs)  True when out_path is missing or older than any input; the kind's
               own module and common.py always count as inputs, so editing a generator
               regenerates what it makes
    """

    def __init__(self, src, out, pool, module, jobs):
        self.src = Path(src)
        self.out = Path(out)
        self.pool = _CountingPool(pool, self)
        self.jobs = jobs
        self.module = Path(module).resolve()
        self.kind = self.module.stem
        self._generator_inputs = (self.module, HERE)
        self._mtimes = {}
        self._lock = threading.Lock()
        self.rebuilt = 0

    def _mtime(self, path):
        key = str(path)
        with self._lock:
            if key in self._mtimes:
                return self._mtimes[key]
        try:
            value = os.stat(key).st_mtime_ns
        except FileNotFoundError:
            value = None
        with self._lock:
            self._mtimes[key] = value
        return value

    def needs(self, out_path, inputs=()):
        try:
            made = os.stat(out_path).st_mtime_ns
        except FileNotFoundError:
            return True
        for source in (*inputs, *self._generator_inputs):
            stamp = self._mtime(source)
            if stamp is None:
                raise AssetError(Path(out_path).name, f"missing input {source}")
            if stamp > made:
                return True
        return False

    def submit(self, name, fn, *args, **kwargs):
        """Runs fn(*args) on the pool; an exception comes back as an AssetError naming `name`."""

        def job():
            try:
                return fn(*args, **kwargs)
            except AssetError:
                raise
            except Exception as exc:  # noqa: BLE001 - reported with the asset's name
                raise AssetError(name, f"{type(exc).__name__}: {exc}") from exc

        return self.pool.submit(job)


class _CountingPool:
    """The shared executor, counting what this kind submits (the run's summary line)."""

    def __init__(self, pool, ctx):
        self._pool, self._ctx = pool, ctx

    def submit(self, fn, *args, **kwargs):
        with self._ctx._lock:
            self._ctx.rebuilt += 1
        return self._pool.submit(fn, *args, **kwargs)

    def map(self, fn, *iterables):
        futures = [self.submit(fn, *a) for a in zip(*iterables)]
        return [f.result() for f in futures]


def wait_all(futures):
    """Waits for every future and raises the first failure after all have finished, so one
    broken asset does not hide the others' messages."""
    errors = []
    for future in futures:
        try:
            future.result()
        except Exception as exc:  # noqa: BLE001
            errors.append(exc)
    for exc in errors[1:]:
        print(f"asset error: {exc}", file=sys.stderr)
    if errors:
        raise errors[0]


def write_atomically(path, data):
    """Writes bytes or text through a temporary file beside the target and a rename, so an
    interrupted run never leaves a half-written file that looks up to date."""
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_name(path.name + ".part")
    if isinstance(data, str):
        data = data.encode("utf-8")
    tmp.write_bytes(data)
    os.replace(tmp, path)


def write_if_changed(path, data):
    """Like write_atomically, but leaves the file (and its time) alone when the bytes match."""
    if isinstance(data, str):
        data = data.encode("utf-8")
    try:
        if Path(path).read_bytes() == data:
            return False
    except FileNotFoundError:
        pass
    write_atomically(path, data)
    return True


def run(args, what, stdin=None):
    """Runs a tool; a failure raises with the asset's name and the tool's own message."""
    result = subprocess.run([str(a) for a in args], input=stdin, capture_output=True)
    if result.returncode != 0:
        message = result.stderr.decode("utf-8", "replace").strip()[-400:]
        raise AssetError(what, f"{Path(str(args[0])).name} failed: {message}")
    return result.stdout


def render_svg(svg, out_png, width, height, what=None):
    """SVG text -> PNG of exactly width x height via rsvg-convert, written atomically."""
    out_png = Path(out_png)
    png = run(["rsvg-convert", "--width", width, "--height", height, "--format", "png"],
              what or out_png.name, stdin=svg.encode("utf-8"))
    write_atomically(out_png, png)
