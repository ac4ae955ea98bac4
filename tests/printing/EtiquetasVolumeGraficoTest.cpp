// The print manager's volume labels of an order's invoices, drawn.
#include "sales/invoicing/FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "printing/EtiquetasVolumeGrafico.h"
#include "printing/RegistroImpressao.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrintPreviewDialog>

namespace {

class EtiquetasVolumeGraficoTest : public BaseFaturamento {
protected:
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        RespondedorDialogos::instancia().limpar();
        EnderecoEntregaCliente();
    }
    static void nota(int numero, const char *status, int volumes, int volumesContados, int pedido = 91001)
    {
        ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfvol, nfnumvol, nfpvcod) "
                                       "values (900, 901, :0, '1', :1, 9001, :2, :3, :4)"),
                        {numero, QString::fromLatin1(status), volumes, volumesContados, pedido});
    }
};

TEST_F(EtiquetasVolumeGraficoTest, UmaEtiquetaPorVolumeDasNotasDoPedido)
{
    nota(124, "FT", 2, 0);
    nota(123, "IM", 0, 3);     // no volumes typed: the counted ones
    nota(125, "EX", 5, 5);     // cancelled: none
    nota(126, "FT", 4, 4, 91002);
    const QList<TEtiquetaVolume> e = EtiquetasVolumePedido(91001);
    QStringList resumo;
    for (const TEtiquetaVolume &x : e) resumo << x.linhas().first() + u'|' + x.linhas().last();
    EXPECT_EQ(resumo, (QStringList{QStringLiteral("NOTA FISCAL: 000123|1 de 3 Volume(s)"), QStringLiteral("NOTA FISCAL: 000123|2 de 3 Volume(s)"),
                                   QStringLiteral("NOTA FISCAL: 000123|3 de 3 Volume(s)"), QStringLiteral("NOTA FISCAL: 000124|1 de 2 Volume(s)"),
                                   QStringLiteral("NOTA FISCAL: 000124|2 de 2 Volume(s)")}));
    EXPECT_EQ(e.first().linhas().mid(1, 4), (QList<QString>{QStringLiteral("MERCADO AGUA"), QStringLiteral("RUA 1"), QStringLiteral("CENTRO"),
                                                           QStringLiteral("GOIANIA-GO")}));
    // fourteen labels a page
    QList<TEtiquetaVolume> muitas;
    for (int i = 0; i < 15; ++i) muitas << e.first();
    const QString arquivo = pasta.filePath(QStringLiteral("etiquetas.pdf"));
    GravarEtiquetasVolumePDF(muitas, arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    QPdfWriter pdf(pasta.filePath(QStringLiteral("contagem.pdf")));
    EXPECT_EQ(DesenharEtiquetasVolume(pdf, muitas), 2);
}

TEST_F(EtiquetasVolumeGraficoTest, ChaveDoGerenciador)
{
    nota(123, "FT", 1, 1);
    RegistrarRotinasImpressao();
    ASSERT_TRUE(ImpressaoRegistrada(QStringLiteral("ETIQUETA_VOLUME")));
    // an order without invoices, or none given: nothing to print
    for (const char *parametros : {"P_PVCOD=99999", "P_PVCOD=", "P_PVCOD=1&x"}) {
        SCOPED_TRACE(parametros);
        try {
            ExecutarImpressao(QStringLiteral("ETIQUETA_VOLUME"), QString::fromLatin1(parametros));
            ADD_FAILURE() << "printed";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Não existe nada a ser impresso."));
        }
    }
    bool previa = false;
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        previa = qobject_cast<QPrintPreviewDialog *>(d) != nullptr;
        if (auto *dlg = qobject_cast<QDialog *>(d)) dlg->reject();
    });
    ExecutarImpressao(QStringLiteral("ETIQUETA_VOLUME"), QStringLiteral("P_PVCOD=91001"));
    EXPECT_TRUE(previa);
}

} // namespace
