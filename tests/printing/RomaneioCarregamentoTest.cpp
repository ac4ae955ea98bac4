/*
 * Invoices a loading of two orders and follows its delivery manifest through the data, the text
 * document and the PDF, then through the print manager by its key. Each test runs the invoicing
 * helper first, because the manifest is read from the invoices it leaves in the database. The
 * manager test registers the printing routines before opening a key and rejects the preview
 * itself, so no window waits for a user.
 */
#include "sales/invoicing/FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/forms/AberturaJanelas.h"
#include "printing/RegistroImpressao.h"
#include "printing/RomaneioCarregamento.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QTextDocument>

#include <memory>

namespace {

class RomaneioCarregamentoTest : public BaseFaturamento {
protected:
    // A failed ASSERT in here returns from this helper only; the calling test still runs its next
    // line.
    void faturarCarregamento()
    {
        CriarCarregamento(95001);
        CriarPedido(91001, 901, Empresa, Carteira, 95001);
        CriarPedido(91002, 902, Empresa, Carteira, 95001);
        TServicoFaturamento s;
        s.programaNFe = programaNFe();
        TDadosFaturamento d = Dados();
        d.transportadora = 903;
        ASSERT_TRUE(s.FaturarCarregamento(95001, d).erro.isEmpty());
    }
};

TEST_F(RomaneioCarregamentoTest, NotasDoCarregamentoComTotais)
{
    faturarCarregamento();
    const TRomaneio r = CarregarRomaneio(95001);
    ASSERT_EQ(r.notas.size(), 2);
    EXPECT_EQ(r.notas[0].numero, 101);
    EXPECT_EQ(r.notas[1].nome, QStringLiteral("CLIENTE DOIS"));
    EXPECT_EQ(r.total, Decimal::deTexto(u"264.80"));
    std::unique_ptr<QTextDocument> doc(DocumentoRomaneio(r));
    const QString texto = doc->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("ROMANEIO DE ENTREGA")));
    EXPECT_TRUE(texto.contains(QStringLiteral("264,80"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total: 2 nota(s)")));

    const QString arquivo = pasta.filePath(QStringLiteral("romaneio.pdf"));
    GravarRomaneioPDF(r, arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    // The name with .parcial added must be gone once the PDF is written.
    EXPECT_FALSE(QFile::exists(arquivo + QStringLiteral(".parcial")));
}

TEST_F(RomaneioCarregamentoTest, GerenciadorAbreOROMANEIOPelaChave)
{
    faturarCarregamento();
    RegistrarRotinasImpressao();
    bool previa = false;
    // Notes whether the dialog is a print preview, then rejects it so that the opening call can
    // return.
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        previa = qobject_cast<QPrintPreviewDialog *>(d) != nullptr;
        if (auto *dlg = qobject_cast<QDialog *>(d)) dlg->reject();
    });
    AbrirGerenciadorImpressao(QStringLiteral("ROMANEIO"), QStringLiteral("P_CARCOD=95001"));
    EXPECT_TRUE(previa);
    // an unknown key and a loading without invoices are said
    EXPECT_THROW(AbrirGerenciadorImpressao(QStringLiteral("NAO_EXISTE"), QString()), Excecao);
    CriarCarregamento(95002);
    try {
        AbrirGerenciadorImpressao(QStringLiteral("ROMANEIO"), QStringLiteral("P_CARCOD=95002"));
        ADD_FAILURE() << "no error";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O carregamento 95002 não possui notas fiscais."));
    }
    // Names are read in upper case, and a piece without an equals sign stays as a name with an
    // empty value.
    EXPECT_EQ(LerParametrosImpressao(QStringLiteral("p_carcod=7&P_X")), (ParametrosImpressao{{QStringLiteral("P_CARCOD"), QStringLiteral("7")}, {QStringLiteral("P_X"), QString()}}));
}

} // namespace
