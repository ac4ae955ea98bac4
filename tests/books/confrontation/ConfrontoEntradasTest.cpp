// The entries register of the accounting office against the system's entry invoices of March:
// the listing's format, the company's own invoices only, and the critique against its golden.
#include "books/confrontation/ComparacaoConfronto.h"
#include "books/confrontation/ExecucaoConfronto.h"
#include "books/confrontation/FrmConfrontoFiscal.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/AcessoServidor.h"
#include "framework/session/RegistroWindows.h"
#include "support/DesktopTeste.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include "books/confrontation/LivroEntradasPRN.h"
#include "books/confrontation/NotasSistemaConfronto.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Gabarito.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A line with each text at its 1-based position.
QString LinhaListagem(std::initializer_list<std::pair<int, const char *>> pedacos)
{
    QString l;
    for (const auto &[pos, texto] : pedacos) {
        // Pads first because left() does not lengthen a string: without this, a text meant for
        // column 25 of an empty line would start at column 1. With it, {25, "TOTAL DO PERIODO"}
        // gives 24 blanks and a line of 40.
        if (l.size() < pos - 1) l = l.leftJustified(pos - 1, u' ');
        const QString t = QString::fromLatin1(texto);
        // Writes over what is there instead of pushing it right, so texts already placed further
        // along keep their columns; where two overlap, the one given later stays.
        l = l.left(pos - 1) + t + l.mid(pos - 1 + t.size());
    }
    return l;
}

QString FolhaMarco() { return LinhaListagem({{1, "FOLHA 0001"}, {30, "REGISTRO DE ENTRADAS"}, {56, "03/24"}}); }

// An entry line whose ICMS values come on the next line (code 1 at 93, a line of 94).
QStringList EntradaListagem(const char *serie, const char *numero, const char *cnpj, const char *valor, const char *cfop,
                    const char *base, const char *aliq, const char *icms)
{
    QString e = LinhaListagem({{1, "05"}, {20, serie}, {24, numero}, {40, cnpj}, {63, valor}, {78, cfop}, {93, "1"}});
    e = e.leftJustified(94, u' ');
    // Starts with 96 blanks, since these columns count from the start of the second line. On a
    // long line the same values stand 94 further right, the length e was padded to: the base goes
    // from 97 to 191 and the ICMS from 119 to 213.
    const QString v = LinhaListagem({{97, base}, {113, aliq}, {119, icms}});
    return {e, v, QString(10, u'-')};
}

QStringList ListagemMarco()
{
    // Invoice 100 is also in the SetUp data, but at 18% there against 17% here. Invoice 555 has a
    // CNPJ that no party of SetUp has, and its rate is written with a point, so both decimal marks
    // are read.
    QStringList l{FolhaMarco(), QString()};
    l << EntradaListagem("1", "  100", "33444555000106", "  1.000,00", "1102", "       1.000,00", "17,00", "       170,00");
    l << EntradaListagem("1", "  555", "44555666000107", "     50,00", "1102", "          50,00", "18.00", "         9,00");
    l << LinhaListagem({{25, "TOTAL DO PERIODO"}});
    l << EntradaListagem("1", "  999", "1", "1,00", "1102", "1,00", "18", "0,18");   // after the end: not read
    return l;
}

class ConfrontoEntradasTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Invoice 3001 has two items, 600 + 400, that must become one entry of 1000 at 18%. 3002
        // is missing from the listing. 3003 repeats the number, series and supplier of 3001 under
        // company 502, so a reading that ignored the company would pick it up. 3004 is 502's as
        // well, 3005 has status EX, and 3006 falls on 1 April, one day past the period. The update
        // on opnf makes 1102 an entry operation even when the row already exists.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (1, 'SAO PAULO', 'SP') on conflict do nothing",
                 "insert into par (parcod, pardes, parcnpjcpf, parmuncod) values "
                 "(501, 'DISTRIBUIDORA TESTE LTDA', '11.222.333/0001-81', 1), (502, 'OUTRA EMPRESA', '99888777000166', 1), "
                 "(801, 'FORNECEDOR UM', '33.444.555/0001-06', 1), (802, 'FORNECEDOR DOIS', '55666777000108', 1)",
                 "insert into emp (empparcod) values (501), (502) on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta) values (1102, 'COMPRA', 'E', 'CO', 'GC') "
                 "on conflict (opnfcod) do update set opnfnat = excluded.opnfnat",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi, nfcadhorario) values "
                 "(3001, 501, 801, 100, '1', 1102, 'IM', '2024-03-04', '2024-03-05 10:00'), "
                 "(3002, 501, 802, 101, '1', 1102, 'IM', '2024-03-06', '2024-03-07 10:00'), "
                 "(3003, 502, 801, 100, '1', 1102, 'IM', '2024-03-04', '2024-03-05 10:00'), "
                 "(3004, 502, 802, 300, '1', 1102, 'IM', '2024-03-04', '2024-03-05 10:00'), "
                 "(3005, 501, 802, 102, '1', 1102, 'EX', '2024-03-04', '2024-03-05 10:00'), "
                 "(3006, 501, 802, 103, '1', 1102, 'IM', '2024-04-01', '2024-04-01 10:00')",
                 "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfigtcfopcod, nfipprocod, nfiitem, "
                 "nfiqtde, nfivt, nfivbcicms, nfialiqicms, nfivisento, nfivoutros, nfivdesprat, nfivdesc, nfivret, nfivipi) values "
                 "(3001, 501, 801, 100, '1', 1102, 10, 1, 1, 600.00, 600.00, 18, 0, 0, 0, 0, 0, 0), "
                 "(3001, 501, 801, 100, '1', 1102, 11, 2, 1, 400.00, 400.00, 18, 0, 0, 0, 0, 0, 0), "
                 "(3002, 501, 802, 101, '1', 1102, 10, 1, 1, 80.00, 80.00, 12, 0, 0, 0, 0, 0, 0), "
                 "(3003, 502, 801, 100, '1', 1102, 10, 1, 1, 7.00, 7.00, 18, 0, 0, 0, 0, 0, 0), "
                 "(3004, 502, 802, 300, '1', 1102, 10, 1, 1, 9.00, 9.00, 18, 0, 0, 0, 0, 0, 0), "
                 "(3005, 501, 802, 102, '1', 1102, 10, 1, 1, 9.00, 9.00, 18, 0, 0, 0, 0, 0, 0), "
                 "(3006, 501, 802, 103, '1', 1102, 10, 1, 1, 9.00, 9.00, 18, 0, 0, 0, 0, 0, 0)"})
            ExecutarComando(QString::fromUtf8(sql));
        // The tests pass this company to the readers, and 502's rows exist to be left out.
        // TearDown puts back 0 so that 501 does not stay set after the test.
        EmpresaAtual = 501;
    }
    void TearDown() override { EmpresaAtual = 0; }

    // Writes the listing as Latin-1 with CRLF line ends and returns its path. The name is fixed
    // and WriteOnly truncates, so a second call in the same test replaces the first listing.
    QString gravar(const QStringList &linhas)
    {
        const QString caminho = m_pasta.filePath(QStringLiteral("ENTRADAS.PRN"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return caminho;
    }
    QTemporaryDir m_pasta;
};

TEST_F(ConfrontoEntradasTest, MarcoIgualAoGabarito)
{
    TListaLancamentos arquivo(TTipoConfronto::EntradasPRN), sistema(TTipoConfronto::EntradasPRN);
    const TPeriodoConfronto p = LerLivroEntradasPRN(gravar(ListagemMarco()), arquivo, EmpresaAtual);
    EXPECT_EQ(p.inicio, QDate(2024, 3, 1));
    EXPECT_EQ(p.fim, QDate(2024, 3, 31));
    ASSERT_EQ(arquivo.tamanho(), 2);
    // The listing gives bare digits while party 801 is stored as "33.444.555/0001-06", so the
    // lookup has to match without the punctuation.
    EXPECT_EQ(arquivo.at(1).parceiro, 801);
    EXPECT_EQ(arquivo.at(1).cnpj, QStringLiteral("33444555000106"));
    EXPECT_EQ(arquivo.at(1).aliquota, Decimal(17));
    EXPECT_EQ(arquivo.at(0).aliquota, Decimal(18));          // "18.00" reads 18
    // No party has the CNPJ of invoice 555; the entry is kept with party 0, not dropped.
    EXPECT_EQ(arquivo.at(0).parceiro, 0);
    // The system is read for the period found in the listing, so the listing has to be read first.
    LerNotasEntradaSistema(p, EmpresaAtual, sistema);
    ASSERT_EQ(sistema.tamanho(), 2);                          // 100 (two items) and 101, of 501 only
    for (int i = 0; i < sistema.tamanho(); ++i) EXPECT_EQ(sistema.at(i).empresa, 501);
    // The data holds one invoice of each case: 100 on both sides with rates 17 and 18, 555 in the
    // listing alone and 101 in the system alone.
    const TCriticasConfronto c = CompararLancamentos(arquivo, sistema, TTipoConfronto::EntradasPRN);
    const QByteArray texto = MontarCriticas(c, p.inicio, p.fim, TTipoConfronto::EntradasPRN);
    EXPECT_FALSE(texto.contains("  300  "));
    CompararComGabarito(texto, CaminhoGabarito(__FILE__, QStringLiteral("Critica - Notas de Entrada.txt")));
}

TEST_F(ConfrontoEntradasTest, ListagemSemFolhaNaoConsultaNada)
{
    QStringList l = ListagemMarco();
    l.removeFirst();
    TListaLancamentos arquivo(TTipoConfronto::EntradasPRN);
    int consultas = 0;
    // Takes the place of the party lookup that the other tests leave to the default, and counts
    // its calls.
    const auto localizar = [&](int, const QString &, const QString &, const TPeriodoConfronto &) { return ++consultas; };
    try {
        LerLivroEntradasPRN(gravar(l), arquivo, EmpresaAtual, localizar);
        FAIL() << "a listing without its month was read";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), MensagemSemPeriodoConfronto());
    }
    // The entries are still in the listing, so no lookup and an empty list show that the month is
    // required before the first entry is handled.
    EXPECT_EQ(consultas, 0);
    EXPECT_EQ(arquivo.tamanho(), 0);
}

TEST_F(ConfrontoEntradasTest, FormatoDaListagem)
{
    // a long line takes its values from 191 on; two lines of the same key add up
    QString longa = LinhaListagem({{1, "07"}, {20, "2"}, {24, "   77"}, {40, "123.456.789-09"}, {63, "     10,00"}, {78, "1.102"},
                           {93, "1"}, {191, "10,00"}, {206, "12,00"}, {213, "1,20"}});
    // Same key as the line above, but code 2 at column 93 sends the amount at 191 to the exempt
    // value, where code 1 sends it to the ICMS base.
    QString isento = LinhaListagem({{1, "07"}, {20, "2"}, {24, "   77"}, {40, "123.456.789-09"}, {63, "      5,00"}, {78, "1.102"},
                            {93, "2"}, {97 + 94, "5,00"}});
    // The observation lines stand where the March listing has its dashes; neither becomes a
    // record, so two are expected.
    const QStringList l{FolhaMarco(), longa, QStringLiteral("OBSERVACAO: X"), isento, QStringLiteral("Observacao")};
    const TLivroEntradasLido r = InterpretarLivroEntradasPRN(l);
    ASSERT_EQ(r.registros.size(), 2u);
    EXPECT_EQ(r.registros[0].cnpj, QStringLiteral("12345678909"));
    EXPECT_EQ(r.registros[0].cfop, 0);                        // a code with a point reads 0
    EXPECT_EQ(r.registros[0].baseIcms, Decimal(10));
    EXPECT_EQ(r.registros[0].aliquota, Decimal(12));
    EXPECT_EQ(r.registros[0].icms, Decimal::deTexto(QStringLiteral("1,2")));
    EXPECT_EQ(r.registros[1].isento, Decimal(5));
    TListaLancamentos lista(TTipoConfronto::EntradasPRN);
    // The interpreter returns both lines as separate records; acumular is what joins them, 10 + 5
    // = 15 in one entry.
    for (const auto &e : r.registros) lista.acumular(e);
    ASSERT_EQ(lista.tamanho(), 1);
    EXPECT_EQ(lista.at(0).valorContabil, Decimal(15));

    // a CNPJ with three leading zeros is written back as 11 digits
    const QStringList z{FolhaMarco(), LinhaListagem({{1, "01"}, {24, "    1"}, {40, "00012345678901"}}), QString(10, u'-')};
    EXPECT_EQ(InterpretarLivroEntradasPRN(z).registros[0].cnpj, QStringLiteral("12345678901"));
}

TEST_F(ConfrontoEntradasTest, PeriodoInvalidoEArquivoAusente)
{
    // The page line is there but its month is not a number, which is refused just as a missing
    // line is.
    EXPECT_THROW(InterpretarLivroEntradasPRN({LinhaListagem({{1, "FOLHA"}, {56, "xx/24"}})}), Excecao);
    TListaLancamentos lista(TTipoConfronto::EntradasPRN);
    EXPECT_THROW(LerLivroEntradasPRN(m_pasta.filePath(QStringLiteral("nao-existe.prn")), lista, 501), Excecao);
}

TEST_F(ConfrontoEntradasTest, JanelaExecutaEGuardaPreferencias)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const QString critica = PastaAreaTrabalho() + QStringLiteral("/Critica - Notas de Entrada.txt");
    QFile::remove(critica);
    // Blanks the kept path so that the window opens with EditArq empty and the first click meets
    // the refusal.
    GravarRegistroUsuario(QStringLiteral("ArqConfronto"), QString());
    auto *w = new TFrmConfrontoFiscal;
    w->show();
    EXPECT_EQ(w->windowTitle().left(16), QStringLiteral("Confronto Fiscal"));
    EXPECT_EQ(w->ComboLay->currentIndex(), 2);               // by items when nothing was kept
    // an empty path is refused; the window stays usable
    w->tbEntradasClick();
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().trimmed(), MensagemArquivoConfrontoVazio());
    EXPECT_TRUE(w->tbSair->isEnabled());
    // a listing without its month: the message, the buttons back, nothing written
    QStringList semFolha = ListagemMarco();
    semFolha.removeFirst();
    w->EditArq->setText(gravar(semFolha));
    w->ComboLay->setCurrentIndex(0);
    w->tbEntradasClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(MensagemSemPeriodoConfronto()));
    EXPECT_FALSE(QFile::exists(critica));
    for (QToolButton *b : {w->tbEntradas, w->tbSaidas, w->tbSair}) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(TextoPainel(w, 0).isEmpty());
    EXPECT_FALSE(w->processando());
    // EditArq holds a path by now, but a run that failed must not keep it as the user's choice.
    EXPECT_TRUE(LerRegistroUsuario(QStringLiteral("ArqConfronto")).isEmpty());
    // a good listing: the critique on the desktop, opened, and the choices kept
    const QString caminho = gravar(ListagemMarco());
    w->EditArq->setText(caminho);
    w->ComboLay->setCurrentIndex(1);
    w->tbEntradasClick();
    QFile f(critica);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    EXPECT_TRUE(texto.contains("|Talvik|   100   |"));       // entries with an RTF layout: the label only changes
    // This is invoice 101, which the system has and the listing lacks.
    EXPECT_TRUE(texto.contains("NOTA NAO ENCONTRADA NO ARQUIVO"));
    EXPECT_FALSE(desktop.abertas.isEmpty());
    w->close();
    // A second window shows that the path and layout come from what was stored, not from the first
    // window's fields. Layout 1 differs from the initial 2, so the default cannot pass for a kept
    // choice.
    auto *w2 = new TFrmConfrontoFiscal;
    EXPECT_EQ(w2->EditArq->text(), caminho);
    EXPECT_EQ(w2->ComboLay->currentIndex(), 1);
    w2->close();
    delete w2;
}

} // namespace
