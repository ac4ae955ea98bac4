// The office's outputs register (printer file) against the company's output invoices: the
// line's columns, the other amount of a short line, the highest rate of an invoice taking its
// zero-rate items, and another company's invoices left out.
#include "books/confrontation/ComparacaoConfronto.h"
#include "books/confrontation/LivroSaidasPRN.h"
#include "books/confrontation/NotasSistemaConfronto.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString LinhaSaida(std::initializer_list<std::pair<int, const char *>> pedacos)
{
    QString l;
    for (const auto &[pos, texto] : pedacos) {
        // Fills the gap up to the next text: after "1" at column 6, padding to 9 lets "   200"
        // take columns 10 to 15.
        if (l.size() < pos - 1) l = l.leftJustified(pos - 1, u' ');
        const QString t = QString::fromLatin1(texto);
        l = l.left(pos - 1) + t + l.mid(pos - 1 + t.size());
    }
    return l;
}

QStringList ListagemSaidasMarco()
{
    // Unlike in the entries listing, an invoice is one line holding its own values. From 93 on the
    // texts adjoin, 16, 7, 15 and 15 wide, so their starts are 93, 109, 116 and 131; dropping a
    // leading blank from one moves its digits a column to the left. The padding to 150 gives the
    // short line whose other amount has to be worked out.
    return {LinhaSaida({{1, "FOLHA 0001"}, {60, "03/24"}}),
            LinhaSaida({{1, "NF   "}, {6, "1"}, {10, "   200"}, {57, "          120,00"}, {74, "5102"}, {93, "          100,00"},
                        {109, "  18,00"}, {116, "          18,00"}, {131, "           0,00"}})
                .leftJustified(150, u' '),
            LinhaSaida({{1, "NF   "}, {6, "1"}, {10, "   201"}, {57, "           10,00"}, {74, "5102"}, {93, "           10,00"},
                        {109, "  12,00"}, {116, "           1,20"}, {131, "           0,00"}})
                .leftJustified(150, u' '),
            LinhaSaida({{25, "TOTAL DO PERIODO"}})};
}

class ConfrontoSaidasTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Invoice 4001 is an item of 100 at 18% plus one of 20 at rate zero with 20 in nfivoutros,
        // together the 120 of the listing. 4002 is listed too but has status EX, which the PRN
        // reading leaves out and the RTF reading keeps. 4003 repeats number 200 under company 502.
        // Customer 901 has its own municipality in SP and its delivery municipality in PR, so the
        // state read back tells which one was used.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (1, 'SAO PAULO', 'SP'), (3, 'CURITIBA', 'PR') on conflict do nothing",
                 "insert into par (parcod, pardes, parcnpjcpf, parmuncod) values "
                 "(501, 'DISTRIBUIDORA TESTE LTDA', '11.222.333/0001-81', 1), (502, 'OUTRA EMPRESA', '99888777000166', 1), "
                 "(901, 'MERCADO BOM PRECO', '22333444000105', 1)",
                 "insert into emp (empparcod) values (501), (502) on conflict do nothing",
                 "insert into cli (cliparcod, climuncodent, clicontricms) values (901, 3, 'S')",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta) values (5102, 'VENDA', 'S', 'VE', 'GC') "
                 "on conflict (opnfcod) do update set opnfnat = excluded.opnfnat",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi, nfcadhorario) values "
                 "(4001, 501, 901, 200, '1', 5102, 'IM', '2024-03-04', '2024-03-04 10:00'), "
                 "(4002, 501, 901, 201, '1', 5102, 'EX', '2024-03-04', '2024-03-04 10:00'), "
                 "(4003, 502, 901, 200, '1', 5102, 'IM', '2024-03-04', '2024-03-04 10:00')",
                 "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfigtcfopcod, nfipprocod, nfiitem, "
                 "nfiqtde, nfivt, nfivbcicms, nfialiqicms, nfivisento, nfivoutros, nfivdesprat, nfivdesc, nfivret, nfivipi) values "
                 "(4001, 501, 901, 200, '1', 5102, 10, 1, 1, 100.00, 100.00, 18, 0, 0, 0, 0, 0, 0), "
                 "(4001, 501, 901, 200, '1', 5102, 11, 2, 1, 20.00, 0, 0, 0, 20.00, 0, 0, 0, 0), "
                 "(4002, 501, 901, 201, '1', 5102, 10, 1, 1, 10.00, 10.00, 12, 0, 0, 0, 0, 0, 0), "
                 "(4003, 502, 901, 200, '1', 5102, 10, 1, 1, 7.00, 7.00, 18, 0, 0, 0, 0, 0, 0)"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = 501;
    }
    void TearDown() override { EmpresaAtual = 0; }
    QTemporaryDir m_pasta;
};

TEST_F(ConfrontoSaidasTest, ColunasEOutrosDeLinhaCurta)
{
    // Interprets the lines directly, without a file or a list, so a wrong column shows up here and
    // not as a failed comparison later.
    const TLivroEntradasLido r = InterpretarLivroSaidasPRN(ListagemSaidasMarco());
    EXPECT_EQ(r.periodo.inicio, QDate(2024, 3, 1));
    ASSERT_EQ(r.registros.size(), 2u);
    const TLancamentoConfronto &l = r.registros[0];
    EXPECT_EQ(l.numero, 200);
    EXPECT_EQ(l.serie, QStringLiteral("1"));
    EXPECT_EQ(l.cfop, 5102);
    EXPECT_EQ(l.valorContabil, Decimal(120));
    EXPECT_EQ(l.baseIcms, Decimal(100));
    EXPECT_EQ(l.aliquota, Decimal(18));
    EXPECT_EQ(l.icms, Decimal(18));
    EXPECT_EQ(l.outros, Decimal(20));                        // 120 - 100 on a line of 150
    QStringList semFolha = ListagemSaidasMarco();
    semFolha.removeFirst();
    EXPECT_THROW(InterpretarLivroSaidasPRN(semFolha), Excecao);
}

TEST_F(ConfrontoSaidasTest, MaiorAliquotaEEmpresaLogada)
{
    const TLivroEntradasLido r = InterpretarLivroSaidasPRN(ListagemSaidasMarco());
    TListaLancamentos sistema(TTipoConfronto::SaidasPRN);
    // The two items of invoice 200, at rates 18 and 0, must end in one entry: 100 + 20 = 120, with
    // ICMS 18 and other 20. The listing prints the invoice that way, so items kept apart would not
    // match its line.
    LerNotasSaidaSistema(r.periodo, EmpresaAtual, sistema);
    ASSERT_EQ(sistema.tamanho(), 1);                          // 200 of 501; 201 is cancelled, 502's left out
    EXPECT_EQ(sistema.at(0).aliquota, Decimal(18));          // the zero-rate item under the highest rate
    EXPECT_EQ(sistema.at(0).valorContabil, Decimal(120));
    EXPECT_EQ(sistema.at(0).outros, Decimal(20));
    EXPECT_EQ(sistema.at(0).icms, Decimal(18));

    const QString caminho = m_pasta.filePath(QStringLiteral("SAIDAS.PRN"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ListagemSaidasMarco().join(QStringLiteral("\r\n")).toLatin1());
    // f is still in scope when the reader runs, so without this close part of the text could still
    // be in its buffer.
    f.close();
    TListaLancamentos arquivo(TTipoConfronto::SaidasPRN);
    // The listing's lines carry no CNPJ, so the party and its CNPJ have to come from the database.
    LerLivroSaidasPRN(caminho, arquivo, EmpresaAtual);
    ASSERT_EQ(arquivo.tamanho(), 2);
    EXPECT_EQ(arquivo.at(1).parceiro, 901);
    EXPECT_EQ(arquivo.at(1).cnpj, QStringLiteral("22333444000105"));
    EXPECT_EQ(arquivo.at(0).parceiro, 901);                  // the party of the cancelled 201 is still found
    const TCriticasConfronto c = CompararLancamentos(arquivo, sistema, TTipoConfronto::SaidasPRN);
    EXPECT_TRUE(c.divergencias.isEmpty()) << c.divergencias.join(u'\n').toStdString();
    // A single missing invoice gives two elements, so the size is not a count of invoices.
    EXPECT_EQ(c.naoNoSistema.size(), 2);                      // 201: the outputs run leaves cancelled invoices out
    EXPECT_TRUE(c.naoNoArquivo.isEmpty());
    const QByteArray texto = MontarCriticas(c, r.periodo.inicio, r.periodo.fim, TTipoConfronto::SaidasPRN);
    EXPECT_TRUE(texto.contains("NOTA NAO ENCONTRADA NO ZORVANE"));
    EXPECT_TRUE(texto.contains("ANALISE DAS NOTAS DE SAIDA"));
}

TEST_F(ConfrontoSaidasTest, SaidasRTFComCanceladaDiaEUF)
{
    TListaLancamentos sistema(TTipoConfronto::SaidasRTFItens);
    LerNotasSaidaSistemaRTF({QDate(2024, 3, 1), QDate(2024, 3, 31)}, EmpresaAtual, sistema);
    ASSERT_EQ(sistema.tamanho(), 2);                          // the cancelled 201 too; 502's left out
    EXPECT_EQ(sistema.at(1).numero, 200);
    // An invoice stored as IM comes back with a blank status, while the cancelled one carries its
    // EX.
    EXPECT_TRUE(sistema.at(1).status.isEmpty());
    EXPECT_EQ(sistema.at(1).dia, 4);
    EXPECT_EQ(sistema.at(1).uf, QStringLiteral("PR"));       // the customer's delivery municipality
    EXPECT_EQ(sistema.at(0).numero, 201);
    EXPECT_EQ(sistema.at(0).status, QStringLiteral("EX"));
    // A copy of invoice 201 with 999 in place of 10. The rest, EX included, stays equal, so
    // comparing amounts would yield a divergence.
    TLancamentoConfronto arq = sistema.at(0);
    arq.valorContabil = Decimal(999);
    TListaLancamentos arquivo(TTipoConfronto::SaidasRTFItens);
    arquivo.acumular(arq);
    const TCriticasConfronto c = CompararLancamentos(arquivo, sistema, TTipoConfronto::SaidasRTFItens);
    EXPECT_TRUE(c.divergencias.isEmpty());                   // cancelled on both sides: amounts not compared
    // Invoice 200 was not put in arquivo; its absence again gives two elements.
    EXPECT_EQ(c.naoNoArquivo.size(), 2);

    // the outputs RTF runs show each number in the status bar as it is accumulated
    QList<int> vistos;
    TListaLancamentos comAviso(TTipoConfronto::SaidasRTFItens);
    // Set before the reading because the notice is called while entries are accumulated. The
    // lambda holds vistos by reference, so vistos is declared before the list and outlives it.
    comAviso.definirAviso([&](int numero) { vistos << numero; });
    LerNotasSaidaSistemaRTF({QDate(2024, 3, 1), QDate(2024, 3, 31)}, EmpresaAtual, comAviso);
    // Checks presence alone: the order and the number of notices are left open, as invoice 200 has
    // two items.
    EXPECT_TRUE(vistos.contains(200) && vistos.contains(201)) << vistos.size();
}

} // namespace
