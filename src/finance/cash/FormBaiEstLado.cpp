/*
 * Reverses settlements marked in the grid, for the side (receivable or payable) the window was
 * built with. The constructor fixes that side and the menu key whose rights apply; Estornar then
 * asks once and hands each marked document's code and company to a TEstornoBaixaLado.
 * AbrirFormBaiEstLado picks the concrete window class from the side.
 */
#include "finance/cash/FormBaiEstLado.h"

#include "finance/cash/EstornoBaixaLado.h"
#include "finance/cash/SelecaoBaixa.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "shell/DespachoRotinas.h"

#include <QLabel>
#include <QLineEdit>

TFormBaiEstLado::TFormBaiEstLado(const QString &lado, QWidget *pai)
    : TFormEstornoBaixaBase(LadoReceber(lado) ? QStringLiteral("FormBaiEstCR") : QStringLiteral("FormBaiEstCP"), false, pai)
{
    // While this constructor runs, virtual calls reach this class's overrides; from the base
    // constructor they would not.
    DefinirTipoBaixa(lado);
    // its own key's rights, also when the settlement window opens it
    definirChaveMenu(LadoReceber(lado) ? QStringLiteral("formbaiestrec") : QStringLiteral("formbaiestpag"));
    // a charge type the lookup accepts (its description filled) selects again
    connect(EditTCDes, &QLineEdit::textChanged, this, [this](const QString &descricao) {
        // Clearing the field also fires textChanged; the empty check keeps that from starting a
        // query.
        if (!descricao.isEmpty()) ExecutarTratandoExcecao([this] { Selecionar(); });
    });
}

void TFormBaiEstLado::AplicarLado()
{
    const bool receber = LadoReceber(TipoBaixa);
    setWindowTitle(receber ? QStringLiteral("Estorno de baixas a receber") : QStringLiteral("Estorno de baixas a pagar"));
    PanelTitulo->setText(receber ? QStringLiteral("ESTORNO DE BAIXAS A RECEBER [v23.05.02.02]")
                                 : QStringLiteral("ESTORNO DE BAIXAS A PAGAR [v22.07.27.01]"));
    // N.Número and Obs. are filters of the payable window only
    EditNN->setVisible(!receber);
    EditObs->setVisible(!receber);
}

void TFormBaiEstLado::Estornar()
{
    if (!exigirDireito(direitoAcao())) return;
    if (!Lista.Q.ativo()) return;
    const bool receber = LadoReceber(TipoBaixa);
    try {
        TControlesDesabilitados congelado(Lista.Q);
        Lista.ComMarcados(QStringLiteral("Selecione ao menos um documento."), [&](TDataSet &marcados) {
            if (MostrarMensagem(QStringLiteral("Deseja realmente efetuar o estorno de baixa dos documentos marcados?"), tmConfirmacao) != mrYes)
                return;
            // each document in its own transaction: those before a refusal stay reversed
            TEstornoBaixaLado estorno(TipoBaixa);
            for (marcados.primeiro(); !marcados.eof(); marcados.proximo()) {
                // A refusal throws out of the loop, so the marked documents after it are not
                // attempted.
                estorno.Estornar(marcados.campo(QStringLiteral("doccod")).inteiro(), marcados.campo(QStringLiteral("docempparcod")).inteiro());
                MostrarMensagem(QStringLiteral("Documento estornado com sucesso."), tmInformacao);
            }
        });
    } catch (const Excecao &e) {
        // On the payable side an empty selection is plain information; every other case is a
        // warning. The test compares the exact text, so it must stay equal to the one given to
        // ComMarcados.
        MostrarMensagem(e.mensagem(), receber || e.mensagem() != QLatin1String("Selecione ao menos um documento.") ? tmAdvertencia : tmInformacao);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Reached after success, refusal and cancellation alike, since neither catch rethrows.
    tbGravar->setEnabled(Lista.Q.ativo() && !Lista.Q.vazio());
    AtualizarTotal();
}

QWidget *AbrirFormBaiEstLado(const QString &lado)
{
    if (LadoReceber(lado)) return AbrirFormulario<TFormBaiEstCR>();
    return AbrirFormulario<TFormBaiEstCP>();
}
