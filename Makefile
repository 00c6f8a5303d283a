# Sets up a fresh Debian machine: installs what is missing, builds, runs.
PACKAGES := cmake ninja-build g++ make qt6-base-dev qt6-qpa-plugins libgl-dev \
	libx11-dev libxtst-dev libxdamage-dev libjpeg-dev fonts-ipafont-gothic fonts-ipafont-mincho xvfb xauth xdotool x11-utils openbox \
	imagemagick file pngcheck qpdf poppler-utils xdg-utils libbenchmark-dev valgrind \
	libcups2-dev cups-daemon cups-client \
	qt6-translations-l10n desktop-file-utils appstream dpkg-dev icoutils lintian man-db \
	at-spi2-core dbus-daemon python3-pyatspi python3-gi gir1.2-gtk-3.0 zlib1g-dev

BUILD := build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps build run test bench contact install package clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		if [ "$$(id -u)" != 0 ]; then \
			echo "Missing packages. Run as root:"; \
			echo "  apt-get update && apt-get install -y $$missing"; \
			exit 1; \
		fi; \
		echo "Installing:" $$missing; \
		apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/kelvexa6/kelvexa

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; \
		case $$b in *bench_startup|*bench_keyscreen) xvfb-run -a -s '-screen 0 1280x1024x24' $$b;; *) $$b;; esac; done

contact: build
	cmake --build $(BUILD) --target contact-sheet
	@echo "Contact sheet: $(BUILD)/contact-sheet.png, legend: $(BUILD)/contact-sheet.txt"

# The program in PREFIX/lib/kelvexa6, started as PREFIX/bin/kelvexa.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the same tree, installed under /usr.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
