/*
 * Answers whether a control's event is already taken, either by a connected signal or by a key
 * routine attached as a child object.
 */
#include "framework/core/SinaisConectados.h"

#include "framework/input/RotinaTecla.h"

#include <QObject>

namespace {
// QObject::receivers is protected: read through a member pointer taken in a derived class.
struct AcessoSinais : QObject {
    static int receptores(const QObject *o, const char *sinal)
    {
        int (QObject::*metodo)(const char *) const = &AcessoSinais::receivers;
        return (o->*metodo)(sinal);
    }
};
} // namespace

bool SinalConectado(const QObject *objeto, const char *sinal) { return objeto && AcessoSinais::receptores(objeto, sinal) > 0; }

bool RotinaTeclaInstalada(const QObject *controle)
{
    if (!controle) return false;
    // Only direct children are examined: a routine on a nested control does not count for its
    // parent.
    for (QObject *filho : controle->children())
        if (dynamic_cast<TRotinaTecla *>(filho)) return true;
    return false;
}
