package xiangqi.interop;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Passes the calls of a proxy to a handler in C++. It ships with the Java side of the app. */
public final class NativeHandler implements InvocationHandler {
    private final long id;
    private final Thread mainThread = Thread.currentThread();

    private NativeHandler(long id) {
        this.id = id;
    }

    public static Object newProxy(Class<?> implemented, long id) {
        return Proxy.newProxyInstance(
                implemented.getClassLoader(), new Class<?>[] {implemented}, new NativeHandler(id));
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) throws Exception {
        if (method.getDeclaringClass() == Object.class)
            return method.getName().equals("equals") ? proxy == arguments[0] : method.invoke(this);
        if (Thread.currentThread() != mainThread)
            throw new IllegalStateException(method.getName() + " must be called on the game's thread");
        call(id, method.getName(), arguments == null ? new Object[0] : arguments);
        return null;
    }

    private static native void call(long id, String method, Object[] arguments);
}
