/*
 * Holds one process-wide hash from normalised menu key to the window factory or handler registered
 * under it. Registration normalises the key and throws when nothing valid is left; a second
 * registration of a key replaces the first. Lookup takes the key as given, so callers pass it
 * already lower-cased.
 */
#include "shell/RegistroRotinas.h"

#include "framework/core/Excecao.h"
#include "framework/session/DireitosMenu.h"

#include <QHash>

namespace {
QHash<QString, RotinaRegistrada> &rotinas()
{
    static QHash<QString, RotinaRegistrada> r;
    return r;
}

QString chaveRegistro(const QString &chave)
{
    const QString k = NormalizarChaveMenu(chave);
    if (k.isEmpty()) throw Excecao(QStringLiteral("Chave de menu inválida: \"") + chave + QStringLiteral("\"."));
    return k;
}
} // namespace

QString NormalizarChaveMenu(const QString &chave)
{
    QString k;
    k.reserve(chave.size());
    // One character outside the set rejects the whole text: "FormNF" gives "formnf", "form nf"
    // gives an empty text.
    for (QChar c : chave) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z') k += QChar(u + (u'a' - u'A'));
        else if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_') k += c;
        else return QString();
    }
    return k;
}

void RegistrarRotina(const QString &chave, const QString &classe, FabricaJanela fabrica, AjusteJanela aposCriar)
{
    RotinaRegistrada r;
    r.chave = chaveRegistro(chave);
    r.classe = classe.isEmpty() ? r.chave : classe;
    // the window knows the key it is made under from its constructor on (its rights follow it)
    r.fabrica = [chave = r.chave, fabrica = std::move(fabrica)]() -> QWidget * {
        // r.fabrica is set even when the factory given is empty; calling it then returns nullptr.
        if (!fabrica) return nullptr;
        // abertura lives until the return, so it spans the whole construction of the window.
        TAberturaPorChave abertura(chave);
        return fabrica();
    };
    r.aposCriar = std::move(aposCriar);
    const QString k = r.chave;
    rotinas().insert(k, std::move(r));
}

void RegistrarRotina(const QString &chave, FabricaJanela fabrica)
{
    RegistrarRotina(chave, QString(), std::move(fabrica));
}

void RegistrarManipuladorMenu(const QString &chave, ManipuladorMenu manipulador)
{
    RotinaRegistrada r;
    r.chave = chaveRegistro(chave);
    r.manipulador = std::move(manipulador);
    const QString k = r.chave;
    rotinas().insert(k, std::move(r));
}

const RotinaRegistrada *LocalizarRotinaRegistrada(const QString &chave)
{
    // The pointer returned points into the hash: a later insert or removal can invalidate it, so
    // it is not for keeping.
    auto it = rotinas().constFind(chave);
    return it == rotinas().cend() ? nullptr : &it.value();
}

void RemoverRotinaRegistrada(const QString &chave) { rotinas().remove(NormalizarChaveMenu(chave)); }

QStringList ChavesRotinasRegistradas()
{
    QStringList r = rotinas().keys();
    r.sort();
    return r;
}
