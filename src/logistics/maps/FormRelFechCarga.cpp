/*
 * Prints the delivery manifest of the loadings named in a selection formula. The handler
 * normalises and validates the formula, reads all the data, and starts drawing only if there are
 * invoices; it returns true once the print routine has come back.
 */
#include "logistics/maps/FormRelFechCarga.h"

#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/session/Sessao.h"
#include "framework/text/FormulaSelecao.h"
#include "logistics/maps/ManifestoEntrega.h"

#include <QLineEdit>
#include <QToolBar>

TFormRelFechCarga::TFormRelFechCarga(QWidget *pai)
    : TFormFormulaCarregamentos({"FormRelFechCarga", "Imprimir Relatório de Fechamento de Carga", "FECHAMENTO DE CARGA", "&Imprimir",
                                 "Imprime os Romaneios de Entrega", "Carregamentos:", 125},
                                pai)
{
    FormRelFechCarga = this;
}

TFormRelFechCarga::~TFormRelFechCarga()
{
    if (FormRelFechCarga == this) FormRelFechCarga = nullptr;
}

bool TFormRelFechCarga::tbImprimirClick()
{
    // the window and "&Sair" come back whatever happens below
    corpo()->setEnabled(false);
    tbSair->setEnabled(false);
    struct Reabilitar {
        TFormRelFechCarga *w;
        ~Reabilitar()
        {
            w->corpo()->setEnabled(true);
            w->tbSair->setEnabled(true);
        }
    } reabilitar{this};
    // The normalised text is written back first, so the user sees exactly what is validated.
    EditCar->setText(NormalizarFormula(EditCar->text()));
    QStringList itens;
    if (!ValidarFormulaSelecao(EditCar->text(), itens)) return false;
    const TDadosManifesto dados = LerDadosManifesto(EmpresaAtual, itens);
    if (dados.notas.isEmpty()) {
        MostrarMensagem(MensagemManifestoVazio, tmInformacao);
        return false;
    }
    MostrarAguarde(agImprimindo);
    // Declared after the notice is shown, so the early returns above do not close one that was
    // never opened. Locals are destroyed in reverse order, so the notice closes before the window
    // is enabled again.
    struct FecharAguardeManifesto {
        ~FecharAguardeManifesto() { FecharAguarde(); }
    } fechar;
    ExecutarRvSystemA4(QStringLiteral("Romaneio de entrega"), QPageLayout::Landscape,
                       [&dados](TPaginaDesenhada &pagina) { DesenharManifesto(dados, pagina); });
    return true;
}

void TFormRelFechCarga::bbLCarClick() { PesquisarCarregamentoFormula(m_formula, SQLBuscaManifesto(), {EmpresaAtual}); }
