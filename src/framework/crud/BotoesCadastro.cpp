#include "framework/crud/BotoesCadastro.h"

#include "framework/crud/BarraStatus.h"
#include "framework/data/FonteDados.h"
#include "framework/crud/GlobaisCadastro.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace {

QAction *acao(QWidget *janela, const QString &nome) { return janela ? janela->findChild<QAction *>(nome) : nullptr; }
QWidget *widget(QWidget *janela, const QString &nome) { return janela ? janela->findChild<QWidget *>(nome) : nullptr; }

struct SituacaoDados {
    bool editando = false;
    bool primeiroCampo = false; // the first field of the current row is set
    bool temRegistros = false;
};

SituacaoDados situacao(TFonteDados *fonte)
{
    SituacaoDados s;
    TDataSet *ds = fonte ? fonte->dataSet() : nullptr;
    if (!ds) return s;
    s.editando = ds->editando();
    s.temRegistros = ds->ativo() && !ds->vazio();
    TCampo *c = ds->campo(0);
    s.primeiroCampo = ds->ativo() && c && !c->nulo();
    return s;
}

} // namespace

bool BotaoExiste(QWidget *janela, const QString &nome) { return acao(janela, nome) || widget(janela, nome); }

bool HabilitarBotao(QWidget *janela, const QString &nome, bool habilitado)
{
    bool achou = false;
    if (QAction *a = acao(janela, nome)) {
        a->setEnabled(habilitado);
        achou = true;
    }
    if (QWidget *w = widget(janela, nome)) {
        w->setEnabled(habilitado);
        achou = true;
    }
    return achou;
}

bool BotaoHabilitado(QWidget *janela, const QString &nome)
{
    if (QAction *a = acao(janela, nome)) return a->isEnabled();
    if (QWidget *w = widget(janela, nome)) return w->isEnabled();
    return false;
}

bool ClicarBotao(QWidget *janela, const QString &nome)
{
    if (auto *b = qobject_cast<QAbstractButton *>(widget(janela, nome))) {
        if (!b->isEnabled()) return false;
        b->click();
        return true;
    }
    if (QAction *a = acao(janela, nome)) {
        if (!a->isEnabled()) return false;
        a->trigger();
        return true;
    }
    return false;
}

void MostrarEstadoBarra(TFonteDados *fonte, QWidget *janela)
{
    if (!fonte || !janela) return;
    MostrarEstadoCadastro(janela, fonte->estado());
}

void MostrarEstadoCadastro(QWidget *janela, EstadoDataSet estado)
{
    if (!janela) return;
    switch (estado) {
    case EstadoDataSet::Consulta: DefinirTextoPainel(janela, 1, QStringLiteral("Consultando")); break;
    case EstadoDataSet::Edicao:
        DefinirTextoPainel(janela, 1, QStringLiteral("Alterando"));
        DefinirTextoPainel(janela, 0, QString());
        break;
    case EstadoDataSet::Insercao:
        DefinirTextoPainel(janela, 1, QStringLiteral("Incluindo"));
        DefinirTextoPainel(janela, 0, QString());
        break;
    default: break;
    }
}

void AtualizarBotoesCadastro(TFonteDados *fonte, QWidget *janela, bool incluir, bool alterar, bool excluir)
{
    if (!janela) return;
    const SituacaoDados s = situacao(fonte);
    HabilitarBotoesCadastro(janela, s.editando, s.primeiroCampo, incluir, alterar, excluir);
    MostrarEstadoBarra(fonte, janela);
}

void HabilitarBotoesCadastro(QWidget *janela, bool editando, bool registro, bool incluir, bool alterar, bool excluir)
{
    if (!janela) return;
    HabilitarBotao(janela, QStringLiteral("tbNovo"), !editando && incluir);
    HabilitarBotao(janela, QStringLiteral("tbAlterar"), !editando && registro && alterar);
    HabilitarBotao(janela, QStringLiteral("tbGravar"), editando);
    HabilitarBotao(janela, QStringLiteral("tbExcluir"), !editando && registro && excluir);
    HabilitarBotao(janela, QStringLiteral("tbBuscar"), !editando);
    HabilitarBotao(janela, QStringLiteral("tbImprimir"), !editando && registro);
    HabilitarBotao(janela, QStringLiteral("tbSair"), !editando);
}

void AtualizarBotoesPermissaoGlobal(TFonteDados *fonte, QWidget *janela)
{
    if (!janela) return;
    const SituacaoDados s = situacao(fonte);
    HabilitarBotao(janela, QStringLiteral("tbNovo"), !s.editando && PodeIncluirGlobal);
    HabilitarBotao(janela, QStringLiteral("tbAlterar"), !s.editando && s.temRegistros && PodeAlterarGlobal);
    HabilitarBotao(janela, QStringLiteral("tbGravar"), s.editando);
    HabilitarBotao(janela, QStringLiteral("tbExcluir"), !s.editando && s.temRegistros && PodeExcluirGlobal);
    HabilitarBotao(janela, QStringLiteral("tbImprimir"), !s.editando && s.temRegistros);
    HabilitarBotao(janela, QStringLiteral("tbBuscar"), !s.editando);
    HabilitarBotao(janela, QStringLiteral("tbListagem"), !s.editando);
    HabilitarBotao(janela, QStringLiteral("tbSair"), !s.editando);
    MostrarEstadoBarra(fonte, janela);
}
