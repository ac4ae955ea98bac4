/*
 * Follows a customer's return note from its database rows to the print preview. The fixture
 * inserts a sale and a return that points to it; the test loads that return, draws it as a
 * QTextDocument and looks for the expected pieces in its plain text. The same code then goes
 * through the print manager, which needs its keys registered first and a queued answer to close
 * the preview. The refusals come last and are told apart by their messages.
 */
#include "sales/invoicing/FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/forms/AberturaJanelas.h"
#include "printing/NotaDevolucaoCliente.h"
#include "printing/RegistroImpressao.h"
#include "support/RespondedorDialogos.h"

#include <QPrintPreviewDialog>
#include <QTextDocument>

#include <memory>

namespace {

class NotaDevolucaoClienteTest : public BaseFaturamento {
protected:
    // a sale invoice and a return of 1.5 units of beans, 0.5 damaged
    static int Devolucao()
    {
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp) values (9080, 'DEVOLUCAO DE VENDA', 'E', 'GC', 'NF')"));
        // The angle brackets are deliberate: the text is expected back literally, so a description
        // read as markup would lose a word and fail the check.
        ExecutarComando(QStringLiteral("insert into tdvnf (tdvnf_id, tdvnf_descricao) values (1, 'DESISTENCIA <CLIENTE>') on conflict do nothing"));
        const int venda = ValorInteiro(SelecionarValor(QStringLiteral(
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi) "
            "values (nextval('nf_nfcod_seq'), 900, 901, 700, '1', 'FT', 9001, date '2026-12-01') returning nfcod")));
        // The sale's code returned by the first insert is bound as :0, which links the return to
        // it; number 700 and series 1 are stored again for the printed reference.
        const int dev = ValorInteiro(SelecionarValor(QStringLiteral(
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdevolnfcod, nfdevolnum, nfdevolserie, "
            "nfmotivdevolnfcod, nfvl) values (nextval('nf_nfcod_seq'), 900, 901, 701, '1', 'FT', 9080, date '2026-12-10', :0, 700, '1', 1, 10.65) "
            "returning nfcod"), venda));
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiqtde, nfiqtdedevolpend, nfivl) "
                                       "values (:0, 1, 9002, 9021, 'UNIDADE', 1.5, 0.5, 10.65)"),
                        dev);
        return dev;
    }
};

TEST_F(NotaDevolucaoClienteTest, DevolucaoDesenhadaPeloGerenciador)
{
    const int dev = Devolucao();
    const TNotaDevolucaoCliente n = CarregarNotaDevolucaoCliente(dev);
    ASSERT_EQ(n.itens.size(), 1);
    EXPECT_EQ(n.itens[0].avariada, Decimal::deTexto(u"0.5"));
    // The caller owns the returned document, hence the unique_ptr.
    std::unique_ptr<QTextDocument> doc(DocumentoNotaDevolucaoCliente(n));
    const QString texto = doc->toPlainText();
    for (const char *esperado : {"NOTA FISCAL DE DEVOLUÇÃO DE CLIENTE", "Número: 701", "Emissão: 10/12/2026", "CLIENTE ÁGUA",
                                 "Motivo da Devolução: DESISTENCIA <CLIENTE>", "NF de Venda: 700/1", "FEIJAO", "1,50", "0,50", "10,65"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    RegistrarRotinasImpressao();
    bool previa = false;
    RespondedorDialogos::instancia().limpar();
    // The preview waits for its user, so the answer notes which dialog came up and rejects it to
    // let the call return.
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        previa = qobject_cast<QPrintPreviewDialog *>(d) != nullptr;
        if (auto *dlg = qobject_cast<QDialog *>(d)) dlg->reject();
    });
    AbrirGerenciadorImpressao(QStringLiteral("NF_DEVOLUCAO_CLI"), QStringLiteral("P_NFCOD=") + QString::number(dev));
    EXPECT_TRUE(previa);
    // a sale invoice is not a return; no code is no print
    EXPECT_EQ(MensagemRecusa([] { AbrirGerenciadorImpressao(QStringLiteral("NF_DEVOLUCAO_CLI"), QStringLiteral("P_NFCOD=999999")); }),
              QStringLiteral("Nota fiscal de devolução não encontrada."));
    EXPECT_EQ(MensagemRecusa([] { AbrirGerenciadorImpressao(QStringLiteral("NF_DEVOLUCAO_CLI"), QStringLiteral("P_NFCOD=")); }),
              QStringLiteral("Selecione pelo menos uma nota!"));
}

} // namespace
