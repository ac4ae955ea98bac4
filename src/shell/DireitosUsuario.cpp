#include "shell/DireitosUsuario.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"
#include "shell/RegistroRotinas.h"

#include <algorithm>

namespace {

QString descricaoMenu(const QString &chave)
{
    const QString d = ValorTexto(SelecionarValor(QStringLiteral("select menudes from (select menudes, 1 as o from menu where menuform = :0"
                                                                " union all select menudes, 2 from menurel where menuform = :0) t"
                                                                " order by o limit 1"),
                                                 chave))
                          .trimmed();
    return d.isEmpty() ? chave : d + QStringLiteral(" (") + chave + QStringLiteral(")");
}

QString descricaoEmpresa(int empresa)
{
    const QString d = ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), empresa)).trimmed();
    return QStringLiteral("empresa ") + QString::number(empresa) + (d.isEmpty() ? QString() : QStringLiteral(" - ") + d);
}

// True when the key (an SQL expression) names a secret entry, or one under a secret group.
QString condicaoChaveSecreta(const QString &chave)
{
    return QStringLiteral("(exists (select 1 from menu m left join menu g on g.menucod = m.menugrupo"
                          " where m.menuform = %1 and (m.menu_secreto = 'S' or g.menu_secreto = 'S'))"
                          " or exists (select 1 from menurel r left join menu g on g.menucod = r.menugrupo and g.menugrupo = g.menucod"
                          " where r.menuform = %1 and (r.menu_secreto = 'S' or g.menu_secreto = 'S')))")
        .arg(chave);
}

} // namespace

QString MensagemConcessaoNegada(const QString &oQue)
{
    return QStringLiteral("Você não pode conceder uma permissão que não possui: ") + oQue + QStringLiteral(".");
}

bool ChaveMenuConcedivel(const QString &chave)
{
    if (chave.isEmpty() || NormalizarChaveMenu(chave) != chave) return false;
    return !ExisteRegistro(QStringLiteral("select 1 where ") + condicaoChaveSecreta(QStringLiteral(":0")), chave);
}

QHash<QString, DireitoMenu> LerPermissoesMenuLogin(const QString &login, bool somenteConcediveis)
{
    QHash<QString, DireitoMenu> menus;
    const QString l = login.trimmed();
    if (l.isEmpty()) return menus;
    QString sql = QStringLiteral("select p.privmenuform, p.priva, p.privi, p.prive from priv p where p.privusulogin = :0");
    if (somenteConcediveis)
        sql += QStringLiteral(" and not ") + condicaoChaveSecreta(QStringLiteral("p.privmenuform"));
    auto q = AbrirConsulta(sql, l);
    for (q->primeiro(); !q->eof(); q->proximo())
        menus.insert(q->texto(QStringLiteral("privmenuform")),
                     DireitoMenu::deTextos(q->texto(QStringLiteral("priva")), q->texto(QStringLiteral("privi")),
                                           q->texto(QStringLiteral("prive"))));
    return menus;
}

QSet<QString> ChavesMenuSecretas()
{
    QSet<QString> chaves;
    auto q = AbrirConsulta(QStringLiteral("select distinct k.menuform from (select menuform from menu union select menuform from menurel) k"
                                          " where k.menuform <> '' and ") +
                           condicaoChaveSecreta(QStringLiteral("k.menuform")));
    for (q->primeiro(); !q->eof(); q->proximo()) chaves.insert(q->texto(QStringLiteral("menuform")));
    return chaves;
}

DireitosUsuario LerDireitosUsuario(const QString &login, int funparcod)
{
    DireitosUsuario d;
    d.menus = LerPermissoesMenuLogin(login, true);
    if (funparcod > 0) {
        auto a = AbrirConsulta(QStringLiteral("select privespacao from privesp where privespusucod = :0"), funparcod);
        for (a->primeiro(); !a->eof(); a->proximo()) d.acoes.insert(a->texto(QStringLiteral("privespacao")));
        auto e = AbrirConsulta(QStringLiteral("select usuempempparcod from usuemp where usuempfunparcod = :0"), funparcod);
        for (e->primeiro(); !e->eof(); e->proximo()) d.empresas.insert(e->inteiro(QStringLiteral("usuempempparcod")));
    }
    return d;
}

TLimitesConcessao TLimitesConcessao::DoUsuarioLogado()
{
    if (EhUsuarioZorvane()) return Irrestrito();
    // a session without a login holds nothing
    if (UsuarioLogado.trimmed().isEmpty()) return De({});
    return De(LerDireitosUsuario(UsuarioLogado, ParceiroUsuarioLogado), LerLimitesPessoais(UsuarioLogado));
}

TLimitesConcessao TLimitesConcessao::Irrestrito()
{
    TLimitesConcessao l;
    l.m_irrestrito = true;
    return l;
}

TLimitesConcessao TLimitesConcessao::De(DireitosUsuario proprios, LimitesPessoais pessoais)
{
    TLimitesConcessao l;
    l.m_proprios = std::move(proprios);
    l.m_pessoais = pessoais;
    return l;
}

LimitesPessoais LerLimitesPessoais(const QString &login)
{
    LimitesPessoais p;
    if (login.trimmed().isEmpty()) return p;
    auto q = AbrirConsulta(QStringLiteral("select usu_ger_cli, usu_pv_esp_sta, usu_usa_sala_diretor, usu_ren_ef_juros, usu_ren_ef_desc"
                                          " from usu where trim(usulogin) = :0"),
                           login.trimmed());
    if (q->vazia()) return p;
    const auto s = [&](const char *c) { return q->texto(QString::fromLatin1(c)).trimmed() == QLatin1String("S"); };
    p.gerenciaClientes = s("usu_ger_cli");
    p.statusEspecialPedido = s("usu_pv_esp_sta");
    p.usaSalaDiretor = s("usu_usa_sala_diretor");
    p.jurosRenegociacao = q->decimal(QStringLiteral("usu_ren_ef_juros"));
    p.descontoRenegociacao = q->decimal(QStringLiteral("usu_ren_ef_desc"));
    return p;
}

namespace {
// The first flag or limit of `p` beyond the grantor's `g`, by its caption; empty when none.
QString alemDoConcedente(const LimitesPessoais &p, const LimitesPessoais &g)
{
    if (p.gerenciaClientes && !g.gerenciaClientes) return QStringLiteral("Alterar dados gerenciais dos clientes");
    if (p.statusEspecialPedido && !g.statusEspecialPedido) return QStringLiteral("Status especial de pedido");
    if (p.usaSalaDiretor && !g.usaSalaDiretor) return QStringLiteral("Usa Sala do Diretor");
    if (p.jurosRenegociacao > g.jurosRenegociacao) return QStringLiteral("Juros(%)");
    if (p.descontoRenegociacao > g.descontoRenegociacao) return QStringLiteral("Desconto (%)");
    return QString();
}
} // namespace

void TLimitesConcessao::verificarLimitesPessoais(const LimitesPessoais &limites) const
{
    if (m_irrestrito) return;
    const QString alem = alemDoConcedente(limites, m_pessoais);
    if (!alem.isEmpty()) throw Excecao(MensagemConcessaoNegada(alem));
}

bool TLimitesConcessao::podeConcederMenu(const QString &chave) const
{
    return m_irrestrito || m_proprios.menus.contains(chave);
}

DireitoMenu TLimitesConcessao::flagsConcediveis(const QString &chave) const
{
    if (m_irrestrito) return DireitoMenu{true, true, true};
    return m_proprios.menus.value(chave);
}

bool TLimitesConcessao::podeConcederAcao(const QString &acao) const { return m_irrestrito || m_proprios.acoes.contains(acao); }
bool TLimitesConcessao::podeConcederEmpresa(int empresa) const { return m_irrestrito || m_proprios.empresas.contains(empresa); }

namespace {
// In a fixed order, so that a refusal always names the same right first.
template <class T>
QList<T> ordenadas(const QList<T> &chaves)
{
    QList<T> r = chaves;
    std::sort(r.begin(), r.end());
    return r;
}
} // namespace

void TLimitesConcessao::verificarConcessao(const DireitosUsuario &direitos) const
{
    for (const QString &chave : ordenadas(direitos.menus.keys())) {
        if (!ChaveMenuConcedivel(chave) || !podeConcederMenu(chave) || !direitos.menus.value(chave).cabeEm(flagsConcediveis(chave)))
            throw Excecao(MensagemConcessaoNegada(descricaoMenu(chave)));
    }
    for (const QString &acao : ordenadas(direitos.acoes.values())) {
        if (!podeConcederAcao(acao) || !ExisteRegistro(QStringLiteral("select 1 from privacao where privacaodes = :0"), acao))
            throw Excecao(MensagemConcessaoNegada(acao));
    }
    for (int empresa : ordenadas(direitos.empresas.values())) {
        if (!podeConcederEmpresa(empresa) || !ExisteRegistro(QStringLiteral("select 1 from emp where empparcod = :0"), empresa))
            throw Excecao(MensagemConcessaoNegada(descricaoEmpresa(empresa)));
    }
}

void TLimitesConcessao::verificarGerenciavel(const DireitosUsuario &atuais, const LimitesPessoais &pessoais) const
{
    if (m_irrestrito) return;
    if (!alemDoConcedente(pessoais, m_pessoais).isEmpty()) throw Excecao(MensagemUsuarioNaoGerenciavel);
    for (auto it = atuais.menus.cbegin(); it != atuais.menus.cend(); ++it)
        if (!podeConcederMenu(it.key()) || !it.value().cabeEm(flagsConcediveis(it.key()))) throw Excecao(MensagemUsuarioNaoGerenciavel);
    for (const QString &acao : atuais.acoes)
        if (!podeConcederAcao(acao)) throw Excecao(MensagemUsuarioNaoGerenciavel);
    for (int empresa : atuais.empresas)
        if (!podeConcederEmpresa(empresa)) throw Excecao(MensagemUsuarioNaoGerenciavel);
}
