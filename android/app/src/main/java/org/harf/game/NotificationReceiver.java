package org.harf.game;

import android.app.AlarmManager;
import android.app.NotificationChannel;
import android.app.NotificationManager;
import android.app.PendingIntent;
import android.content.BroadcastReceiver;
import android.content.Context;
import android.content.Intent;
import android.content.SharedPreferences;
import android.os.SystemClock;

import androidx.core.app.NotificationCompat;

/**
 * Local notifications: an alarm per notification, posted by this receiver when it fires (the
 * game need not run). The ids of pending alarms are kept so that cancelAll can reach them.
 */
public class NotificationReceiver extends BroadcastReceiver {
    private static final String CHANNEL = "daily";
    private static final String EXTRA_DATA = "org.harf.game.NOTIFICATION_DATA";
    private static final String PREFS = "harf-notifications";

    static String dataOf(Intent intent) {
        return intent == null ? null : intent.getStringExtra(EXTRA_DATA);
    }

    static void schedule(Context context, int id, long delayMs, String title, String message,
            String ticker, boolean sound, boolean vibrate, boolean exact, String data) {
        Intent fire = new Intent(context, NotificationReceiver.class)
                .putExtra("id", id).putExtra("title", title).putExtra("message", message)
                .putExtra("ticker", ticker).putExtra("sound", sound).putExtra("vibrate", vibrate)
                .putExtra(EXTRA_DATA, data);
        PendingIntent pending = PendingIntent.getBroadcast(context, id, fire,
                PendingIntent.FLAG_UPDATE_CURRENT | PendingIntent.FLAG_IMMUTABLE);
        AlarmManager alarms = context.getSystemService(AlarmManager.class);
        long at = SystemClock.elapsedRealtime() + Math.max(0, delayMs);
        if (exact && alarms.canScheduleExactAlarms())
            alarms.setExactAndAllowWhileIdle(AlarmManager.ELAPSED_REALTIME_WAKEUP, at, pending);
        else
            alarms.setAndAllowWhileIdle(AlarmManager.ELAPSED_REALTIME_WAKEUP, at, pending);
        SharedPreferences ids = context.getSharedPreferences(PREFS, Context.MODE_PRIVATE);
        ids.edit().putBoolean(Integer.toString(id), true).apply();
    }

    static void cancelAll(Context context) {
        AlarmManager alarms = context.getSystemService(AlarmManager.class);
        SharedPreferences ids = context.getSharedPreferences(PREFS, Context.MODE_PRIVATE);
        for (String key : ids.getAll().keySet()) {
            Intent fire = new Intent(context, NotificationReceiver.class);
            PendingIntent pending = PendingIntent.getBroadcast(context, Integer.parseInt(key), fire,
                    PendingIntent.FLAG_NO_CREATE | PendingIntent.FLAG_IMMUTABLE);
            if (pending != null) alarms.cancel(pending);
        }
        ids.edit().clear().apply();
        context.getSystemService(NotificationManager.class).cancelAll();
    }

    @Override
    public void onReceive(Context context, Intent intent) {
        NotificationManager manager = context.getSystemService(NotificationManager.class);
        manager.createNotificationChannel(new NotificationChannel(CHANNEL,
                context.getString(R.string.notification_channel),
                NotificationManager.IMPORTANCE_DEFAULT));
        Intent open = new Intent(context, HarfActivity.class)
                .putExtra(EXTRA_DATA, intent.getStringExtra(EXTRA_DATA))
                .addFlags(Intent.FLAG_ACTIVITY_SINGLE_TOP | Intent.FLAG_ACTIVITY_CLEAR_TOP);
        int id = intent.getIntExtra("id", 0);
        PendingIntent tap = PendingIntent.getActivity(context, id, open,
                PendingIntent.FLAG_UPDATE_CURRENT | PendingIntent.FLAG_IMMUTABLE);
        NotificationCompat.Builder n = new NotificationCompat.Builder(context, CHANNEL)
                .setSmallIcon(R.drawable.ic_notification)
                .setContentTitle(intent.getStringExtra("title"))
                .setContentText(intent.getStringExtra("message"))
                .setTicker(intent.getStringExtra("ticker"))
                .setAutoCancel(true)
                .setContentIntent(tap);
        if (!intent.getBooleanExtra("sound", true)) n.setSilent(true);
        if (intent.getBooleanExtra("vibrate", false)) n.setDefaults(NotificationCompat.DEFAULT_VIBRATE);
        manager.notify(id, n.build());
        context.getSharedPreferences(PREFS, Context.MODE_PRIVATE).edit()
                .remove(Integer.toString(id)).apply();
    }
}
