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
    if (!Lista.Q.ativo()) return;
    try {
        TControlesDesabilitados congelado(Lista.Q);
        Lista.ComMarcados(QStringLiteral("Selecione pelo menos um documento para Estorno."), [this](TDataSet &marcados) {
            // asked before the reversal's transaction begins
            if (MostrarMensagem(QStringLiteral("Deseja realmente efetuar o estorno de baixa dos documentos marcados?"), tmConfirmacao) != mrYes)
                return;
            TDMDoc().EstornarBaixaDocumentos(marcados, TipoBaixa);
            MostrarMensagem(QStringLiteral("Contas estornadas com sucesso."), tmInformacao);
        });
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    tbGravar->setEnabled(Lista.Q.ativo() && !Lista.Q.vazio());
    AtualizarTotal();
}
