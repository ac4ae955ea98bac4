// The web-report filter windows (the base and every window built on it): they open on "PDF
// (Acrobat)", so "&Gerar" pressed at once asks the PDF; each of the four items of "Formato"
// clicked sends its own first pair; the header is the base's unless the window names its report.
#include "ProgramaTeste.h"

#include "finance/cash/FormRelFin.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/GrupoRadio.h"
#include "framework/output/FormBaseJasper.h"
#include "pricing/queries/FormTabPreco.h"
#include "support/Usuario.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

// A filter window that only builds on the base: no header of its own.
class TFormJasperSoBase : public TFormBaseJasper {
protected:
    QString NomeRelatorio() const override { return QStringLiteral("kx_teste_base"); }
    void AdicionarParametros(TRelatorioJasper &r) const override { r.AdicionarParametro(QStringLiteral("P_X"), QStringLiteral("1")); }
};

class FormBaseJasperTest : public ProgramaTeste {
protected:
    void SetUp() override
    {
        ProgramaTeste::SetUp();
        DefinirEnderecoRelatorioWeb([](const QString &relatorio, const QString &parametros) { return relatorio + u'?' + parametros; });
        DefinirAberturaVisualizadorRelatorio([this](const QString &endereco) -> QWidget * {
            pedidos << endereco;
            return &visualizador;
        });
    }
    void TearDown() override
    {
        DefinirEnderecoRelatorioWeb({});
        DefinirAberturaVisualizadorRelatorio({});
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        ProgramaTeste::TearDown();
    }
    QStringList pedidos;
    QWidget visualizador;
};

TEST_F(FormBaseJasperTest, AbreEmPDFECadaFormatoEnviaOSeu)
{
    struct Caso {
        const char *caso;
        std::function<TFormBaseJasper *()> abrir;
        QString cabecalho, relatorio;
    } casos[] = {
        {"the base alone", [] { return new TFormJasperSoBase; }, QStringLiteral("BASE RELATÓRIOS JASPER"), QStringLiteral("kx_teste_base")},
        {"financial report, payables",
         [] {
             auto *w = new TFormRelFin;
             w->DefinirTipoRelatorio(QStringLiteral("PAGAR"));
             return w;
         },
         QStringLiteral("RELATORIO FINANCEIRO - CONTAS A PAGAR"), QStringLiteral("zb_relatorio_contas_pagar")},
        {"financial report, receivables",
         [] {
             auto *w = new TFormRelFin;
             w->DefinirTipoRelatorio(QStringLiteral("RECEBER"));
             return w;
         },
         QStringLiteral("RELATORIO FINANCEIRO - CONTAS A RECEBER"), QStringLiteral("zb_relatorio_contas_receber")},
        {"price table",
         [] {
             auto *w = new TFormTabPreco;
             w->EditLP.codigo->setText(QStringLiteral("1"));   // the book the report needs
             return w;
         },
         QStringLiteral("TABELA DE PREÇOS"), QStringLiteral("kx_tabpreco_paisagem")},
    };
    const char *const formatos[] = {"html", "pdf", "xls", "txt"};
    const QStringList itens = {QStringLiteral("HTML (Visualizar)"), QStringLiteral("PDF (Acrobat)"), QStringLiteral("XLS (Excel)"), QStringLiteral("TXT(Texto)")};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        pedidos.clear();
        QPointer<TFormBaseJasper> w = c.abrir();
        Usuario u(w);
        EXPECT_EQ(u.texto(QStringLiteral("PanelTitulo")), c.cabecalho);
        // "Formato": a radio group of four columns on one row, "PDF (Acrobat)" checked
        ASSERT_EQ(w->RGFormato->count(), 4);
        EXPECT_EQ(w->RGFormato->title(), QStringLiteral("Formato"));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(w->RGFormato->botao(i)->text(), itens[i]);
            EXPECT_EQ(w->RGFormato->botao(i)->y(), w->RGFormato->botao(0)->y());
            EXPECT_EQ(u.marcado(itens[i]), i == 1) << itens[i].toStdString();
        }
        EXPECT_EQ(w->gbLayout->title(), QStringLiteral("Layout"));
        EXPECT_EQ(u.texto(QStringLiteral("cbLayout")), QStringLiteral("Padrão"));
        // "&Gerar" at once
        ASSERT_TRUE(u.clicar(QStringLiteral("Gerar")));
        ASSERT_EQ(pedidos.size(), 1) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        EXPECT_TRUE(pedidos[0].startsWith(c.relatorio + QStringLiteral("?formato=pdf&"))) << pedidos[0].toStdString();
        // each item clicked, then "&Gerar"
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(u.clicar(itens[i]));
            EXPECT_TRUE(u.marcado(itens[i])) << itens[i].toStdString();
            ASSERT_TRUE(u.clicar(QStringLiteral("Gerar")));
            ASSERT_EQ(pedidos.size(), i + 2);
            EXPECT_TRUE(pedidos.last().startsWith(c.relatorio + QStringLiteral("?formato=") + QLatin1String(formatos[i]) + u'&'))
                << formatos[i] << ": " << pedidos.last().toStdString();
        }
        // no item checked: the first one counts
        w->RGFormato->setCurrentIndex(-1);
        EXPECT_EQ(w->RGFormato->currentIndex(), -1);
        EXPECT_TRUE(w->TextoParametros().startsWith(QStringLiteral("formato=html&"))) << w->TextoParametros().toStdString();
        delete w.data();
    }
}

} // namespace
