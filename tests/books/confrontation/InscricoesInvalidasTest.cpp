// The listing of invalid state registrations over a few parties: the rows and their line,
// "ISENTO" never listed, a customer checked against its delivery state, a party that is
// customer and supplier listed once per kind, the page of 75 rows whose closing rule goes to
// page 2, the printer's set-up codes and form feeds, and the window writing the desktop file
// once per copy.
#include "books/confrontation/FormVInscr.h"
#include "books/confrontation/ListagemInscricoesInvalidas.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/FormAguarde.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"
#include "support/BancoTeste.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

const QString kRegra = QStringLiteral("   ") + QString(129, u'-');

class InscricoesInvalidasTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        for (const char *sql : {
                 // whatever the template holds is left out of the count
                 "update par set parierg = 'ISENTO'",
                 "insert into mun (muncod, mundes, munufsigla) values (9201, 'SAO PAULO INSCR', 'SP'), (9202, 'SALVADOR INSCR', 'BA')",
                 "insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod) values "
                 "(9601, 'EMPRESA VALIDA', '11222333000181', '110042490114', 9201), "
                 "(9602, 'CLIENTE INVALIDO', '22333444000105', '123', 9202), "
                 "(9603, 'CLIENTE ISENTO', '33444555000106', 'ISENTO', 9201), "
                 "(9604, 'CLIENTE E FORNECEDOR', '12345678909', '123', 9201)",
                 "insert into emp (empparcod) values (9601) on conflict do nothing",
                 // the customer is checked against its delivery state (SP), not its own (BA)
                 "insert into cli (cliparcod, climuncodent) values (9602, 9201), (9603, 9201), (9604, 9201)",
                 "insert into forn (forparcod) values (9604)"})
            ExecutarComando(QString::fromUtf8(sql));
    }

    static QStringList linhas(const QByteArray &dados)
    {
        QStringList r = DecodificarCP1252(dados).split(QStringLiteral("\r\n"));
        r.removeLast();
        return r;
    }
    static void inserirInvalidos(int n)
    {
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod) select 97000 + g, "
                                       "'FORNECEDOR ' || lpad(g::text, 3, '0'), '', '1', 9201 from generate_series(1, %1) g")
                            .arg(n));
        ExecutarComando(QStringLiteral("insert into forn (forparcod) select 97000 + g from generate_series(1, %1) g").arg(n));
    }
};

TEST_F(InscricoesInvalidasTest, LinhasDaListagem)
{
    TListagemInscricoesInvalidas l;
    TSaidaMemoria saida(false);
    ExecutarListagem(l, saida);
    const QStringList ls = linhas(saida.dados());
    const QStringList esperado = {
        kRegra,
        QStringLiteral("  |") + QStringLiteral("I N S C R I C O E S   E S T A D U A I S   I N V A L I D A S").leftJustified(89).rightJustified(119) +
            QStringLiteral(" Pagina:1 |"),
        QStringLiteral("  |") + QString(129, u'-') + u'|',
        QStringLiteral("  |      CNPJ/CPF      |                     RAZAO SOCIAL/NOME                      |     INSCRICAO ATUAL     "
                       "|FEDERACAO | Parceiro |"),
        QStringLiteral("  |") + QString(129, u'-') + u'|',
        QStringLiteral("  | 123.456.789-09     | CLIENTE E FORNECEDOR") + QString(39, u' ') +
            QStringLiteral("| 123                     |    SP    | Cliente  |"),
        QStringLiteral("  | 22.333.444/0001-05 | CLIENTE INVALIDO") + QString(43, u' ') +
            QStringLiteral("| 123                     |    SP    | Cliente  |"),
        QStringLiteral("  | 123.456.789-09     | CLIENTE E FORNECEDOR") + QString(39, u' ') +
            QStringLiteral("| 123                     |    SP    |Fornecedor|"),
        kRegra.mid(0, 2) + u' ' + QString(129, u'-'),
    };
    ASSERT_EQ(ls.size(), esperado.size()) << ls.join(u'\n').toStdString();
    for (int i = 0; i < ls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ls.at(i), esperado.at(i));
    }
    for (int i = 1; i < 8; ++i) EXPECT_EQ(ls.at(i).size(), 133);
}

TEST_F(InscricoesInvalidasTest, SetentaECincoEnchemAPrimeiraPagina)
{
    // with the three of the fixture, 72 more fill page 1 (5 header lines + 75 rows)
    inserirInvalidos(72);
    TListagemInscricoesInvalidas l;
    TSaidaMemoria saida(true);
    ExecutarListagem(l, saida);
    const QByteArray &dados = saida.dados();
    // set-up codes first, a form feed after each page
    EXPECT_TRUE(dados.startsWith(CodigosConfiguracaoListagem()));
    EXPECT_EQ(dados.count('\f'), 2);
    const QStringList paginas = DecodificarCP1252(dados.mid(CodigosConfiguracaoListagem().size())).split(u'\f');
    ASSERT_EQ(paginas.size(), 3);
    const QStringList p1 = paginas.at(0).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList p2 = paginas.at(1).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(p1.size(), 81);   // 80 counted lines and the uncounted rule
    EXPECT_TRUE(p1.at(79).contains(QStringLiteral("FORNECEDOR 072")));
    EXPECT_EQ(p1.at(80), kRegra);
    // page 2: its header, then the closing rule
    ASSERT_EQ(p2.size(), 6);
    EXPECT_TRUE(p2.at(1).contains(QStringLiteral("Pagina:2")));
    EXPECT_EQ(p2.at(5), kRegra);
    EXPECT_TRUE(paginas.at(2).isEmpty());
}

TEST_F(InscricoesInvalidasTest, JanelaGravaArquivoPorCopia)
{
    DesktopTeste desktop(QStringLiteral("file"));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormVInscr f;
    // cancelled: nothing written
    r.responderCom([](QWidget *d) { qobject_cast<TFormImpressoras *>(d)->BotaoCancelar->click(); });
    f.tbGerar->click();
    EXPECT_TRUE(desktop.abertas.isEmpty());
    // two copies to the file: written and opened twice
    r.responderCom([](QWidget *d) {
        auto *i = qobject_cast<TFormImpressoras *>(d);
        i->LabelPorta->setText(PortaArquivo);
        i->SpinEdit1->setValue(2);
        i->BotaoOK->click();
    });
    f.tbGerar->click();
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/InscricoesInvalidas.txt");
    EXPECT_EQ(desktop.abertas.size(), 2);
    const QStringList ls = linhas(LerArquivo(arquivo));
    EXPECT_EQ(ls.size(), 9);
    EXPECT_FALSE(LerArquivo(arquivo).contains('\f'));
    EXPECT_EQ(FormAguarde, nullptr);
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace
