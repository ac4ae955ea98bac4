#include "framework/crud/EventosForm.h"

#include "framework/crud/BarraStatus.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/crud/GlobaisCadastro.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QApplication>
#include <QTabWidget>
#include <QWidget>

namespace {
std::function<void(int)> &exibidorAjuda()
{
    static std::function<void(int)> e;
    return e;
}
} // namespace

void DefinirExibidorAjuda(std::function<void(int)> exibidor) { exibidorAjuda() = std::move(exibidor); }

void PrepararExibicaoForm(QWidget *janela, TFonteDados *fonte)
{
    if (fonte && fonte->dataSet()) {
        TDataSet *ds = fonte->dataSet();
        ds->fechar();
        ds->zerarParametros();
        ds->abrir();
    }
    if (janela && !janela->windowTitle().contains(QLatin1String(" - ["))) {
        const QString fantasia = ValorTexto(SelecionarValor(QStringLiteral("select parfan from par where parcod =:0"), EmpresaAtual));
        janela->setWindowTitle(janela->windowTitle() + QStringLiteral(" - [") + UsuarioLogado.toUpper() + QStringLiteral("] - [") + fantasia +
                               QStringLiteral("]"));
    }
    PodeMemorizar = true;
    DefinirTextoPainel(janela, 0, QString());
}

bool ConfirmarSaidaForm(QWidget *janela, TDataSet *ds)
{
    if (ds && ds->editando()) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrYes) {
            ClicarBotao(janela, QStringLiteral("tbGravar"));
            // a save that failed (or a window without a save button) must not lose the edit
            if (ds->editando()) return false;
        } else if (r == mrNo) {
            ds->cancelar();
        } else {
            return false;
        }
    }
    if (ds) ds->fechar();
    RegistrarFormFechado(janela);
    return true;
}

void TratarTeclasForm(TFonteDados *fonte, int tecla, int topicoAjuda, QWidget *janela, QTabWidget *paginas)
{
    switch (tecla) {
    case Qt::Key_Control: CtrlPressionado = true; break;
    case Qt::Key_Escape: {
        TDataSet *ds = fonte ? fonte->dataSet() : nullptr;
        if (ds && ds->editando()) {
            if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
                const bool alterando = ds->estado() == EstadoDataSet::Edicao;
                ds->cancelar();
                if (alterando && ds->aposRolar) ds->aposRolar(*ds);
            }
        } else if (janela) {
            janela->close();
        }
        break;
    }
    case Qt::Key_Left:
        if (CtrlPressionado && paginas && paginas->count() > 0)
            paginas->setCurrentIndex(paginas->currentIndex() <= 0 ? paginas->count() - 1 : paginas->currentIndex() - 1);
        break;
    case Qt::Key_Right:
        if (CtrlPressionado && paginas && paginas->count() > 0)
            paginas->setCurrentIndex(paginas->currentIndex() >= paginas->count() - 1 ? 0 : paginas->currentIndex() + 1);
        break;
    case Qt::Key_F1:
        // the program's help unless a viewer of its own was installed
        if (exibidorAjuda()) exibidorAjuda()(topicoAjuda);
        else AbrirTopicoAjuda(topicoAjuda);
        break;
    default: break;
    }
}

void TrazerDialogoFrente(QWidget *janela)
{
    static const char *const nomes[] = {"FormL", "FormL2", "FormMens", "FormMensSenha", "FormImpressoras",
                                        "FormExc", "FormAguarde", "FormDuvida", "FormExportaArq"};
    const QWidgetList janelas = QApplication::topLevelWidgets();
    for (const char *nome : nomes) {
        for (QWidget *w : janelas) {
            if (w == janela || !w->isVisible() || w->objectName() != QLatin1String(nome)) continue;
            if (janela && qstrcmp(nome, "FormMens") == 0) janela->lower();
            w->raise();
            w->activateWindow();
            return;
        }
    }
}
