/*
 * Reverses the settlement of marked titles, receivable or payable according to TipoBaixa: the base
 * class supplies the marked rows, and this one sets the titles for the side, asks for confirmation
 * and passes the rows to TDMDoc.
 */
#include "finance/cash/FormBaiEst.h"

#include "finance/cash/SelecaoBaixa.h"
#include "finance/titles/model/DMDoc.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"

#include <QLabel>

TFormBaiEst::TFormBaiEst(QWidget *pai) : TFormEstornoBaixaBase(QStringLiteral("FormBaiEst"), true, pai) { AplicarLado(); }

void TFormBaiEst::AplicarLado()
{
    const QString titulo = LadoReceber(TipoBaixa) ? QStringLiteral("Estorno de Baixa de Títulos a Receber")
                                                  : QStringLiteral("Estorno de Baixa de Títulos a Pagar");
    setWindowTitle(titulo);
    PanelTitulo->setText(titulo.toUpper());
}

void TFormBaiEst::Estornar()
{
    if (!exigirDireito(direitoAcao())) return;
    ExecutarSobreMarcados(
        QStringLiteral("Selecione pelo menos um documento para Estorno."), [this](TDataSet &marcados) {
            // asked before the reversal's transaction begins
            if (MostrarMensagem(QStringLiteral("Deseja realmente efetuar o estorno de baixa dos documentos marcados?"), tmConfirmacao) != mrYes)
                return;
            // The success message comes only after this call returns: an exception skips it, and a
            // refused confirmation has already left the lambda.
            TDMDoc().EstornarBaixaDocumentos(marcados, TipoBaixa);
            MostrarMensagem(QStringLiteral("Contas estornadas com sucesso."), tmInformacao);
        },
        tmAdvertencia);
}
