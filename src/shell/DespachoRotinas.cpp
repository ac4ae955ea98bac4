#include "shell/DespachoRotinas.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/session/PermissoesMenu.h"
#include "framework/session/Sessao.h"
#include "shell/ProgramasExternos.h"

#include <QHash>
#include <QPointer>

namespace {

// One slot per window class; a destroyed window empties its own slot.
QHash<QString, QPointer<QWidget>> &instancias()
{
    static QHash<QString, QPointer<QWidget>> i;
    return i;
}

QHash<QString, CondicaoAbertura> &condicoes()
{
    static QHash<QString, CondicaoAbertura> c;
    return c;
}

// The condition of the key allows the routine to open (none: it does).
bool condicaoAtendida(const QString &chave)
{
    const CondicaoAbertura c = condicoes().value(chave);
    return !c || c();
}

void executarRegistrada(const RotinaRegistrada &r)
{
    if (r.manipulador) r.manipulador();
    else AbrirFormulario(r.classe, r.fabrica, r.aposCriar);
}

AberturaRelatorioPersonalizado &aberturaRelatorio()
{
    static AberturaRelatorioPersonalizado a;
    return a;
}

struct RelatorioMenu {
    int codigo = 0;
    QString descricao;
};

RelatorioMenu relatorioDaChave(const QString &chave)
{
    const QVariantList v = SelecionarValor(QStringLiteral("select relatoriocod, relatoriodes from relatorio "
                                                          "join menurel on menurelatoriocod = relatoriocod and menuform = :0 "
                                                          "order by relatoriocod limit 1"),
                                           chave)
                               .toList();
    RelatorioMenu r;
    if (v.size() == 2) {
        r.codigo = ValorInteiro(v[0]);
        r.descricao = ValorTexto(v[1]);
    }
    return r;
}

void verificarAcesso(const QString &chave)
{
    if (!PossuiAcessoRotina(chave)) throw ErroPermissaoRotina(chave);
}

// The menu dataset follows the routine being opened, so a window that reads the rights of
// the current menu row reads those of its own key when the key is in the user's menu.
void posicionarMenu(const QString &chave)
{
    TDataSet *m = MenuPermissoes();
    if (!m || !m->ativo() || m->vazio()) return;
    TCampo *c = m->localizarCampo(QStringLiteral("menuform"));
    if (!c || c->texto() == chave) return;
    m->localizar(QStringLiteral("menuform"), chave);
}

bool abrirRelatorio(const QString &chave, bool verificarDireito)
{
    if (!aberturaRelatorio()) return false;
    const RelatorioMenu rel = relatorioDaChave(chave);
    if (rel.codigo <= 0) return false;
    if (verificarDireito) {
        verificarAcesso(chave);
        posicionarMenu(chave);
    }
    aberturaRelatorio()(chave, rel.codigo, rel.descricao);
    return true;
}

} // namespace

bool PossuiAcessoRotina(const QString &chave)
{
    if (EhUsuarioZorvane()) return true;
    const QString login = UsuarioLogado.trimmed();
    if (login.isEmpty() || chave.isEmpty()) return false;
    return ExisteRegistro(QStringLiteral("select 1 from priv where privusulogin = :0 and privmenuform = :1 "
                                         "and not exists (select 1 from menu where menuform = :2 and menu_secreto = 'S') "
                                         "and not exists (select 1 from menurel where menuform = :3 and menu_secreto = 'S')"),
                          {login, chave, chave, chave});
}

bool AbrirRotinaPorChave(const QString &texto)
{
    const QString chave = NormalizarChaveMenu(texto);
    if (chave.isEmpty()) return false;

    if (const RotinaRegistrada *registrada = LocalizarRotinaRegistrada(chave)) {
        const RotinaRegistrada r = *registrada;   // the routine may register others
        verificarAcesso(chave);
        posicionarMenu(chave);
        if (condicaoAtendida(chave)) executarRegistrada(r);
        return true;
    }
    if (const std::optional<ProgramaExterno> p = ProgramaExternoDaChave(chave)) {
        verificarAcesso(chave);
        if (!condicaoAtendida(chave)) return true;
        if (p->unico && ProgramaEmExecucao(p->arquivo)) return true;
        ExecutarProgramaExterno(p->arquivo, QString());
        return true;
    }
    return abrirRelatorio(chave, true);
}

bool AbrirRotinaRegistrada(const QString &chave)
{
    const RotinaRegistrada *registrada = LocalizarRotinaRegistrada(chave);
    if (!registrada) return false;
    const RotinaRegistrada r = *registrada;
    if (condicaoAtendida(chave)) executarRegistrada(r);
    return true;
}

bool RotinaDisponivel(const QString &chave)
{
    const QString k = NormalizarChaveMenu(chave);
    return !k.isEmpty() && (LocalizarRotinaRegistrada(k) || ProgramaExternoDaChave(k));
}

void DefinirCondicaoAbertura(const QString &chave, CondicaoAbertura condicao)
{
    const QString k = NormalizarChaveMenu(chave);
    if (k.isEmpty()) throw Excecao(QStringLiteral("Chave de menu inválida: \"") + chave + QStringLiteral("\"."));
    if (condicao) condicoes().insert(k, std::move(condicao));
    else condicoes().remove(k);
}

void RemoverCondicaoAbertura(const QString &chave) { condicoes().remove(NormalizarChaveMenu(chave)); }

QWidget *AbrirFormulario(const QString &classe, const FabricaJanela &fabrica, const AjusteJanela &aposCriar)
{
    QWidget *w = InstanciaFormulario(classe);
    if (w) {
        if (w->isMinimized()) w->showNormal();
        else if (!w->isVisible()) w->show();
        w->raise();
        w->activateWindow();
    } else {
        if (fabrica) w = fabrica();
        if (!w) throw Excecao(QStringLiteral("Tela não encontrada: ") + classe);
        instancias().insert(classe, w);
        w->show();
        // the show handler runs once more, with the window as sender, as every opener does
        if (auto *f = qobject_cast<TFormBase *>(w)) f->FormShow(f);
        if (aposCriar) aposCriar(w);
    }
    RegistrarFormAberto(w);
    return w;
}

QWidget *InstanciaFormulario(const QString &classe)
{
    auto it = instancias().constFind(classe);
    return it == instancias().cend() ? nullptr : it.value().data();
}

void DefinirAberturaRelatorioPersonalizado(AberturaRelatorioPersonalizado abertura)
{
    aberturaRelatorio() = std::move(abertura);
}

bool AbrirRelatorioPersonalizado(const QString &chave) { return abrirRelatorio(chave, false); }

bool AberturaRelatorioPersonalizadoInstalada() { return bool(aberturaRelatorio()); }
