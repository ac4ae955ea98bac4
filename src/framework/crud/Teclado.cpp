/*
 * Clears the shared Ctrl flag on key release and reads the Caps Lock state from LED files.
 */
#include "framework/crud/Teclado.h"

#include <QDir>
#include <QFile>

void SoltarTeclaCtrl(int tecla)
{
    if (tecla == Qt::Key_Control) CtrlPressionado = false;
}

bool CapsLockAtivo(const QString &pastaLeds)
{
    const QDir pasta(pastaLeds);
    const QStringList leds = pasta.entryList({QStringLiteral("*capslock*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &led : leds) {
        // The file holds a number as text, such as "1" and a line break, hence the trim. With
        // several keyboards one lit LED is enough, and a file that cannot be opened is skipped.
        QFile brilho(pasta.filePath(led + QStringLiteral("/brightness")));
        if (brilho.open(QIODevice::ReadOnly) && brilho.readAll().trimmed().toInt() != 0) return true;
    }
    return false;
}
