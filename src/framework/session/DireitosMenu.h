#pragma once
// The rights a window holds through the menu key it was opened under: insert, alter and
// delete (priv.privi, priva, prive = "S" for the logged login), read from the server for the
// logged user at each reading, never from a workstation setting.
#include <QString>
#include <optional>

// What an action of a window needs. Gravar is a save: a user may save what he may insert or
// alter (the window that knows which one it is saving asks for that one).
enum class TDireito { Incluir, Alterar, Excluir, Gravar };

struct TDireitosMenu {
    bool incluir = false;
    bool alterar = false;
    bool excluir = false;
    bool possui(TDireito d) const;
};

// The key's rights for the logged login, narrowed by the restriction letters ("a" alter,
// "e" delete, "i" insert). No key: the rights of the current menu row, as the menu dispatcher
// left it. The built-in login holds every right (restrictions still apply).
TDireitosMenu LerDireitosMenu(const QString &chave, const QString &restricao = QString());

// The right of the standard toolbar buttons: tbNovo insert, tbAlterar alter, tbExcluir
// delete, tbGravar save; none for any other name.
std::optional<TDireito> DireitoBotaoPadrao(QStringView nome);

// The refusal of an action the user has no right to.
QString MensagemSemDireito(TDireito d);

// The key of the routine whose window is being made: set by the dispatcher's factories while
// a window is constructed, so the window knows its key from its constructor on.
QString ChaveMenuEmAbertura();
class TAberturaPorChave {
public:
    explicit TAberturaPorChave(const QString &chave);
    ~TAberturaPorChave();
    TAberturaPorChave(const TAberturaPorChave &) = delete;
    TAberturaPorChave &operator=(const TAberturaPorChave &) = delete;

private:
    QString m_anterior;
};
