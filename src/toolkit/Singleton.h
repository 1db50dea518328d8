#pragma once

/// Base of a class with one live instance, reached as `T::Ins`. It is never made on demand, and a
/// later instance takes the place of an earlier one.
template <class T>
class Singleton {
public:
    static inline T* Ins = nullptr;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    /// Takes the derived `this`, since the base cannot cast down to an object still under construction.
    explicit Singleton(T* self) : _self(self) { Ins = self; }
    ~Singleton() {
        if (Ins == _self)
            Ins = nullptr;
    }

private:
    T* _self;
};
