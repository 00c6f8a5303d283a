# Sets up a fresh Debian machine: installs what is missing, builds, runs.
PACKAGES := cmake ninja-build g++ make qt6-base-dev qt6-qpa-plugins libgl-dev \
	libx11-dev libxtst-dev libxdamage-dev libjpeg-dev fonts-ipafont-gothic fonts-ipafont-mincho xvfb xauth xdotool x11-utils openbox \
	imagemagick file pngcheck qpdf poppler-utils xdg-utils libbenchmark-dev valgrind \
	libcups2-dev cups-daemon cups-client clang libclang-rt-dev \
	qt6-translations-l10n desktop-file-utils appstream dpkg-dev icoutils lintian man-db \
	at-spi2-core dbus-daemon python3-pyatspi python3-gi gir1.2-gtk-3.0 zlib1g-dev

BUILD := build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps build build-sanitize run test test-sanitize fuzz bench contact install package clean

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

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# into its own folder. The options are exported so they also reach the real
# program the end-to-end scripts start; any report ends that process.
SAN_BUILD := build-asan
SAN_FLAGS := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all
SAN_REPORTS = $(CURDIR)/$(SAN_BUILD)/reports/report
SAN_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:log_path=$(SAN_REPORTS) \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:log_path=$(SAN_REPORTS) \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0

$(SAN_BUILD)/build.ninja:
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
		-DCMAKE_CXX_FLAGS="$(SAN_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SAN_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SAN_FLAGS)" \
		-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON

build-sanitize: deps $(SAN_BUILD)/build.ninja
	mkdir -p $(SAN_BUILD)/reports
	env $(SAN_ENV) cmake --build $(SAN_BUILD) -j $(JOBS)

# Every sanitized process writes its reports under reports/, the programs the
# end-to-end scripts start as much as the tests themselves: any report fails
# the run, whether or not the test noticed the process go. A test that fails
# without a report is run once more: the sanitized programs are several times
# slower, and on two busy cores an end-to-end script's wait for a window now
# and then runs out (the installation test's start with an unreadable file);
# a report from either run still fails it.
test-sanitize: build-sanitize
	rm -rf $(SAN_BUILD)/reports && mkdir -p $(SAN_BUILD)/reports
	cd $(SAN_BUILD) && env $(SAN_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --repeat until-pass:2; \
	status=$$?; \
	if [ -n "$$(ls reports)" ]; then cat reports/*; echo "Sanitizer reports: $(SAN_BUILD)/reports/"; exit 1; fi; \
	exit $$status

# Fuzz targets over every reader of outside bytes, built with clang into
# build/fuzz and run FUZZ_SECONDS each; findings are kept in build/fuzz/findings.
FUZZ_BUILD := $(BUILD)/fuzz
FUZZ_SECONDS ?= 60

$(FUZZ_BUILD)/build.ninja:
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DKELVEXA_FUZZ=ON

fuzz: deps $(FUZZ_BUILD)/build.ninja
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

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
	rm -rf $(BUILD) $(SAN_BUILD)
