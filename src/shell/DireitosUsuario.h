#pragma once
// What a user holds: the menu entries with their alter, insert and delete flags (`priv`, by
// login), the special actions (`privesp`, by employee code) and the companies the user may
// log into (`usuemp`, by employee code).
//
// Who may grant what: the built-in login "zorvane" may grant anything that can be granted
// at all; any other user may grant only what he holds himself, and may manage (edit,
// delete, copy rights into, take as the model of a duplicate) only users whose rights lie
// within his own. A secret menu entry can be granted to nobody.
#include "framework/core/Decimal.h"

#include <QHash>
#include <QSet>
#include <QString>

struct DireitoMenu {
    bool alterar = false;
    bool incluir = false;
    bool excluir = false;
    bool operator==(const DireitoMenu &) const = default;
    // Every flag of this one is also set in the other.
    bool cabeEm(const DireitoMenu &outro) const
    {
        return (!alterar || outro.alterar) && (!incluir || outro.incluir) && (!excluir || outro.excluir);
    }
    static QString flag(bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); }
    // From the stored texts of priva, privi and prive.
    static DireitoMenu deTextos(const QString &a, const QString &i, const QString &e)
    {
        const auto s = [](const QString &t) { return t.trimmed() == QLatin1String("S"); };
        return DireitoMenu{s(a), s(i), s(e)};
    }
};

struct DireitosUsuario {
    QHash<QString, DireitoMenu> menus;   // menu key -> flags
    QSet<QString> acoes;                 // privacaodes
    QSet<int> empresas;                  // company party codes
    bool operator==(const DireitosUsuario &) const = default;
};

// The personal flags and limits of `usu` that widen what a user may do.
struct LimitesPessoais {
    bool gerenciaClientes = false;      // usu_ger_cli
    bool statusEspecialPedido = false;  // usu_pv_esp_sta
    bool usaSalaDiretor = false;        // usu_usa_sala_diretor
    Decimal jurosRenegociacao;          // usu_ren_ef_juros, percent
    Decimal descontoRenegociacao;       // usu_ren_ef_desc, percent
};
LimitesPessoais LerLimitesPessoais(const QString &login);

// The `priv` rows of a login; with somenteConcediveis, those of secret entries left out.
QHash<QString, DireitoMenu> LerPermissoesMenuLogin(const QString &login, bool somenteConcediveis);

// The rights stored for a login and its employee code (empty for an empty login or code).
// Menu keys of secret entries are left out: they grant nothing.
DireitosUsuario LerDireitosUsuario(const QString &login, int funparcod);

// Whether the key can be granted through `priv` at all: a plain menu key that names no
// secret entry of `menu` or `menurel` and no entry under a secret group.
bool ChaveMenuConcedivel(const QString &chave);
// The keys that can never be granted.
QSet<QString> ChavesMenuSecretas();

// The limits of the logged user as a grantor.
class TLimitesConcessao {
public:
    // Read at each call from the database: the built-in login is unrestricted.
    static TLimitesConcessao DoUsuarioLogado();
    static TLimitesConcessao Irrestrito();
    static TLimitesConcessao De(DireitosUsuario proprios, LimitesPessoais pessoais = {});

    bool irrestrito() const { return m_irrestrito; }
    const DireitosUsuario &proprios() const { return m_proprios; }

    // Whether the grantor may give the entry, and which of its flags (all when unrestricted).
    bool podeConcederMenu(const QString &chave) const;
    DireitoMenu flagsConcediveis(const QString &chave) const;
    bool podeConcederAcao(const QString &acao) const;
    bool podeConcederEmpresa(int empresa) const;

    // Raises the refusal when the rights hold anything this grantor may not give.
    void verificarConcessao(const DireitosUsuario &direitos) const;
    // Raises the refusal when a flag is on, or a limit higher, than the grantor's own.
    void verificarLimitesPessoais(const LimitesPessoais &limites) const;
    // Raises the refusal when the user holds rights, flags or limits beyond the grantor's own.
    void verificarGerenciavel(const DireitosUsuario &atuais, const LimitesPessoais &pessoais = {}) const;

private:
    bool m_irrestrito = false;
    DireitosUsuario m_proprios;
    LimitesPessoais m_pessoais;
};

// The refusals (messages of the window).
QString MensagemConcessaoNegada(const QString &oQue);
inline const QString MensagemUsuarioNaoGerenciavel =
    QStringLiteral("Você não pode alterar um usuário que possui permissões que você não possui.");
