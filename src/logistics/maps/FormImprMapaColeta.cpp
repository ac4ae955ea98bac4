/*
 * Prints the collection map for the loadings that a typed formula selects. A click checks the
 * text, splits it into items, resolves these to loading codes in the current company and passes
 * the codes as one list to ImprimirMapaSeparacao. It returns false at the first step that fails or
 * finds nothing. A global pointer tracks the window from constructor to destructor.
 */
#include "logistics/maps/FormImprMapaColeta.h"

#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/text/FormulaSelecao.h"
#include "logistics/maps/MapaSeparacao.h"
#include "logistics/maps/ReimpressaoMapa.h"

#include <QLineEdit>

TFormImprMapaColeta::TFormImprMapaColeta(QWidget *pai)
    : TFormFormulaCarregamentos({"FormImprMapaColeta", "ReImprimir Notas Fiscais de Venda", "IMPRESSÃO DO MAPA COLETA", "&ReImprimir",
                                 "Reimprime Notas Fiscais", "Carregamento:", 105},
                                pai)
{
    FormImprMapaColeta = this;
}

TFormImprMapaColeta::~TFormImprMapaColeta()
{
    // Another window may have taken over the pointer since, and destroying this one must not clear
    // it.
    if (FormImprMapaColeta == this) FormImprMapaColeta = nullptr;
}

bool TFormImprMapaColeta::tbImprimirClick()
{
    tbImprimir->setEnabled(false);
    tbSair->setEnabled(false);
    // The destructor enables both buttons again on every return below, and also when a call
    // throws.
    struct Reabilitar {
        TFormImprMapaColeta *w;
        ~Reabilitar()
        {
            w->tbImprimir->setEnabled(true);
            w->tbSair->setEnabled(true);
        }
    } reabilitar{this};
    if (EditCar->text().trimmed().isEmpty()) {
        MostrarMensagem(MensagemColetaVazia, tmAdvertencia);
        return false;
    }
    QStringList itens;
    if (!ValidarFormulaSelecao(EditCar->text(), itens)) return false;
    const QList<int> carregamentos = CarregamentosMapaColeta(EmpresaAtual, itens);
    // A valid formula can still match no loading; the user then gets the same warning as for an
    // empty field.
    if (carregamentos.isEmpty()) {
        MostrarMensagem(MensagemColetaVazia, tmAdvertencia);
        return false;
    }
    ImprimirMapaSeparacao(ListaCarregamentosMapa(carregamentos), QString());
    return true;
}

void TFormImprMapaColeta::bbLCarClick() { PesquisarCarregamentoFormula(m_formula, SQLBuscaMapaColeta(EmpresaAtual)); }
