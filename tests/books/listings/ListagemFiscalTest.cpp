// The paging engine of the fixed-width listings on a listing of its own: the page size and
// the uncounted page-end rule, the header on each page, closing blocks that ask for room,
// the set-up codes and form feeds of a printer run, a file without control bytes, copies on
// a queue, and a failing run that leaves the earlier desktop file whole.
#include "books/listings/FormListagemFiscal.h"
#include "books/listings/ListagemFiscal.h"
#include "framework/db/Consulta.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/FormAguarde.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"
#include "support/BancoTeste.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// n numbered body lines and a closing block of three; the header is two lines.
class ListagemNumerada : public TListagemFiscal {
public:
    int linhas = 0;
    int tamanhoPagina = 80;
    bool falhar = false;
    QString nome = QStringLiteral("ListagemTeste.txt");

    QString arquivo() const override { return nome; }
    int linhasPagina() const override { return tamanhoPagina; }
    TEmpresaListagem lerEmpresa() const override { return {QStringLiteral("EMPRESA"), QString(), QString()}; }
    void ler() override {}
    void escreverCabecalho(TPaginacaoListagem &p) override
    {
        p.linha(QStringLiteral("CABECALHO ") + NumeroListagem(QStringLiteral("000000"), p.pagina()));
        p.linha(QStringLiteral("COLUNAS"));
    }
    void escreverCorpo(TPaginacaoListagem &p) override
    {
        for (int i = 1; i <= linhas; ++i) {
            p.linha(QStringLiteral("LINHA %1").arg(i));
            if (falhar && i == 5) TConsulta(QStringLiteral("select 1 / 0")).abrir();
        }
        p.pedirEspaco(3);
        p.linha(QStringLiteral("TOTAL-1"));
        p.linha(QStringLiteral("TOTAL-2"));
        p.linha(QStringLiteral("TOTAL-3"));
    }
};

QStringList linhasDe(const QByteArray &dados)
{
    QStringList r = DecodificarCP1252(dados).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

class ListagemFiscalTest : public TesteComBanco {};

TEST_F(ListagemFiscalTest, PaginaComRegraNaoContadaECabecalho)
{
    // 2 header lines + 78 body lines fill page 1; line 79 starts page 2 after the rule
    ListagemNumerada l;
    l.linhas = 79;
    l.primeiraPagina = 7;
    TSaidaMemoria saida(false);
    ExecutarListagem(l, saida);
    const QStringList ls = linhasDe(saida.dados());
    ASSERT_GT(ls.size(), 82);
    EXPECT_EQ(ls.at(0), QStringLiteral("CABECALHO 000007"));
    EXPECT_EQ(ls.at(79), QStringLiteral("LINHA 78"));
    EXPECT_EQ(ls.at(80), QString(135, u'-'));
    EXPECT_EQ(ls.at(81), QStringLiteral("CABECALHO 000008"));
    EXPECT_EQ(ls.at(83), QStringLiteral("LINHA 79"));
    EXPECT_TRUE(saida.fechada());
    // a file run holds no control byte
    for (char c : saida.dados()) EXPECT_TRUE(c == '\r' || c == '\n' || static_cast<unsigned char>(c) >= 0x20);
}

TEST_F(ListagemFiscalTest, BlocoDeFechamentoPedeEspaco)
{
    struct Caso {
        int linhas, tamanho;
        bool quebra;   // the block starts page 2
    };
    // the block asks for room when the counter plus 3 reaches 81, whatever the page size
    for (const Caso &c : {Caso{75, 80, false}, Caso{76, 80, true}, Caso{76, 81, true}, Caso{5, 81, false}}) {
        SCOPED_TRACE(c.linhas);
        ListagemNumerada l;
        l.linhas = c.linhas;
        l.tamanhoPagina = c.tamanho;
        TSaidaMemoria saida(false);
        ExecutarListagem(l, saida);
        const QStringList ls = linhasDe(saida.dados());
        const int total = int(ls.indexOf(QStringLiteral("TOTAL-1")));
        ASSERT_GT(total, 0);
        EXPECT_EQ(ls.at(total - 1) == QStringLiteral("COLUNAS"), c.quebra);
        EXPECT_EQ(ls.contains(QStringLiteral("CABECALHO 000002")), c.quebra);
    }
}

TEST_F(ListagemFiscalTest, REAQuebraNaLinha82)
{
    // a page of 81 lines: the 81st line is written before the break
    ListagemNumerada l;
    l.linhas = 79;
    l.tamanhoPagina = 81;
    TSaidaMemoria saida(false);
    ExecutarListagem(l, saida);
    const QStringList ls = linhasDe(saida.dados());
    EXPECT_EQ(ls.at(80), QStringLiteral("LINHA 79"));
    EXPECT_EQ(ls.at(81), QString(135, u'-'));
}

TEST_F(ListagemFiscalTest, ImpressoraRecebeConfiguracaoESaltos)
{
    ListagemNumerada l;
    l.linhas = 100;
    TSaidaMemoria saida(true);
    ExecutarListagem(l, saida);
    const QByteArray d = saida.dados();
    EXPECT_TRUE(d.startsWith(QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0", 9)));
    // one form feed after the page end's rule, one at the end of the output
    EXPECT_EQ(d.count('\f'), 2);
    EXPECT_TRUE(d.contains(QByteArray(135, '-') + "\r\n\f" + "CABECALHO 000002"));
    EXPECT_TRUE(d.endsWith("TOTAL-3\r\n\f"));
}

TEST_F(ListagemFiscalTest, FalhaNoMeioPreservaArquivoAnterior)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/ListagemTeste.txt");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ANTERIOR\r\n");
    }
    ListagemNumerada l;
    l.linhas = 10;
    l.falhar = true;
    EXPECT_ANY_THROW(GerarListagemFiscal(l, 1));
    EXPECT_EQ(LerArquivo(arquivo), QByteArray("ANTERIOR\r\n"));
    EXPECT_EQ(FormAguarde, nullptr);
    EXPECT_TRUE(desktop.abertas.isEmpty());
    // a run that ends well replaces it whole and opens it
    l.falhar = false;
    GerarListagemFiscal(l, 1);
    EXPECT_TRUE(LerArquivo(arquivo).startsWith("CABECALHO 000001\r\n"));
    ASSERT_EQ(desktop.abertas.size(), 1);
    EXPECT_EQ(desktop.abertas.first().toLocalFile(), arquivo);
}

TEST_F(ListagemFiscalTest, CopiasNaFilaEDialogoCancelado)
{
    QTemporaryDir pasta;
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    {
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ncat >> \"$(dirname \"$0\")/trabalho\"\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    DefinirProgramaImpressao(lp);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    ListagemNumerada l;
    l.linhas = 90;
    l.primeiraPagina = 3;
    // cancelled: nothing printed, no wait window
    r.responderCom([](QWidget *d) { qobject_cast<TFormImpressoras *>(d)->BotaoCancelar->click(); });
    GerarListagemFiscal(l, 0);
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("trabalho"))));
    EXPECT_EQ(FormAguarde, nullptr);
    // three copies: the whole listing three times, each numbered from the first page
    r.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        f->LabelPorta->setText(QStringLiteral("matricial"));
        f->SpinEdit1->setValue(3);
        f->BotaoOK->click();
    });
    GerarListagemFiscal(l, 0);
    DefinirProgramaImpressao(QString());
    const QByteArray job = LerArquivo(pasta.filePath(QStringLiteral("trabalho")));
    EXPECT_EQ(job.count(CodigosConfiguracaoListagem()), 3);
    EXPECT_EQ(job.count("CABECALHO 000003"), 3);
    EXPECT_EQ(job.count("CABECALHO 000004"), 3);
    EXPECT_EQ(job.count("TOTAL-3\r\n\f"), 3);
    EXPECT_EQ(FormAguarde, nullptr);
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace
