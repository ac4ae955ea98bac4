// Records 60, 70 and 75 of the Sintegra file: the company's printers in serial order, each 60M
// followed by its own 60A, 60D and 60I, the tax codes written back as the printer wrote them,
// the freight bills under the nature and direction options, and a complete month (the
// printer's coupons imported from the simulated printer, freight bills, the year's inventory)
// against its golden.
#include "SintegraTeste.h"

#include "finance/titles/model/ConexaoServico.h"
#include "books/ecf-import/ImportacaoDadosSintegraECF.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Generates whole Sintegra files from database rows and checks the printer and freight lines by
// column position. SetUp adds printers, their daily records and freight bills to the invoices of
// the base fixture. The first test regenerates March under different options and checks each file
// before the next case replaces it. The second empties the printer tables, sells on the simulated
// printer for two days, imports the month and compares the resulting file with a stored one. Rows
// of company 502 and of February sit among the data to show that the generator filters by company
// and period.
class Registros60a75Test : public SintegraTeste {
protected:
    void SetUp() override
    {
        // The base goes first: the rows below refer to company 501, carrier 701 and city 1, which
        // it inserts.
        SintegraTeste::SetUp();
        // Ids are deliberately out of step with the output: sint60m row 91 belongs to printer 2,
        // whose lines come last in the file. Row 94 is of company 502 and row 95 of 28 February,
        // so neither may appear. What remains for March is 3 rows of 60M, 7 of 60A, 2 of 60D and 3
        // of 60I, the 15 lines that record 90 has to count.
        for (const char *sql : {
                 "insert into cfop (cfopcod, cfopdes, cfopnat) values (2353, 'FRETE INTERESTADUAL', 'E'), (1353, 'FRETE', 'E'), "
                 "(5353, 'FRETE SAIDA', 'S') on conflict (cfopcod) do update set cfopnat = excluded.cfopnat",
                 "insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod) values (801, 'TRANSPORTES LOCAL', '', '', 1) on conflict do nothing",
                 // a bill from PR numbered 1234567, one from SP without CNPJ digits, one of outputs, one of company 502
                 "insert into cfrete (cfrete_empparcod, cfrete_fornecedor_cod, cfrete_dlan, cfrete_demi, cfrete_modelo, cfrete_serie, cfrete_subserie, "
                 "cfrete_conhecimento, cfrete_cfop, cfrete_comp_totalserv, cfrete_comp_bcicms, cfrete_comp_vicms, cfrete_comp_isento, "
                 "cfrete_comp_outros, cfrete_frete, cfrete_situacao) values "
                 "(501, 701, '2024-03-12', '2024-03-11', '08', '1', '', 1234567, '2353', 150.00, 150.00, 18.00, 0, 0, '1', 'N'), "
                 "(501, 801, '2024-03-13', '2024-03-13', 'CT', 'U', '01', 42, '1353', 80.00, 0, 0, 80.00, 0, '2', 'N'), "
                 "(501, 701, '2024-03-20', '2024-03-20', '08', '1', '', 43, '5353', 30.00, 30.00, 3.60, 0, 0, '1', 'N'), "
                 "(502, 701, '2024-03-12', '2024-03-12', '08', '1', '', 99999, '2353', 10.00, 0, 0, 0, 0, '1', 'N')",
                 // two printers of 501 (registered in reverse order) and one of 502
                 "insert into ecf (ecfempparcod, ecfserie) values (501, 'BE0000000002'), (501, 'BE0000000001'), (502, 'BE0000000502')",
                 "insert into sint60m (sint60m_id, sint60m_arqid, sint60m_tip, sint60m_subtip, sint60m_dtemi, sint60m_numserie, sint60m_numordem, "
                 "sint60m_modelodocfiscal, sint60m_contadoridia, sint60m_contadorfdia, sint60m_contadorz, sint60m_contadorreinicio, "
                 "sint60m_valorvendabruta, sint60m_totalgeral) values "
                 "(91, 71, 60, 'M', '2024-03-05', 'BE0000000002', 1, '2D', 10, 12, 5, 1, 30.00, 1000.00), "
                 "(92, 72, 60, 'M', '2024-03-05', 'BE0000000001', 1, '2D', 20, 22, 7, 1, 12.00, 2000.00), "
                 "(93, 72, 60, 'M', '2024-03-06', 'BE0000000001', 1, '2D', 23, 24, 8, 1, 5.00, 2005.00), "
                 "(94, 73, 60, 'M', '2024-03-05', 'BE0000000502', 1, '2D', 1, 2, 1, 1, 99.00, 99.00), "
                 "(95, 74, 60, 'M', '2024-02-28', 'BE0000000001', 1, '2D', 1, 2, 1, 1, 1.00, 1.00)",
                 "insert into sint60a (sint60a_id, sint60a_arqid, sint60a_tip, sint60a_subtip, sint60a_dtemi, sint60a_numserie, sint60a_staliq, "
                 "sint60a_totalparcial, sint60a_excluido, sint60a_isento, sint60a_staliqcod) values "
                 "(1, 71, 60, 'A', '2024-03-05', 'BE0000000002', 17, 30.00, 'N', 'N', '1700'), "
                 "(2, 72, 60, 'A', '2024-03-05', 'BE0000000001', 12, 4.00, 'N', 'N', 'F   '), "
                 "(3, 72, 60, 'A', '2024-03-05', 'BE0000000001', 12, 3.00, 'N', 'N', 'N   '), "
                 "(4, 72, 60, 'A', '2024-03-05', 'BE0000000001', 12, 5.00, 'N', 'S', 'I   '), "
                 "(5, 72, 60, 'A', '2024-03-05', 'BE0000000001', 12, 2.00, 'S', 'N', 'CANC'), "
                 // rows of the utility's older imports: no code kept, the flags decide
                 "(6, 72, 60, 'A', '2024-03-06', 'BE0000000001', 12, 1.00, 'N', 'S', null), "
                 "(7, 72, 60, 'A', '2024-03-06', 'BE0000000001', 18, 4.00, 'S', 'N', null), "
                 "(8, 73, 60, 'A', '2024-03-05', 'BE0000000502', 18, 99.00, 'N', 'N', '1800')",
                 "insert into sint60d (sint60d_id, sint60d_arqid, sint60d_tip, sint60d_subtip, sint60d_dtemi, sint60d_numserie, sint60d_codpro, "
                 "sint60d_qtde, sint60d_valor, sint60d_bcicms, sint60d_staliq, sint60d_vicms, sint60d_staliqcod) values "
                 "(1, 71, 60, 'D', '2024-03-05', 'BE0000000002', '40', 3, 30.00, 30.00, 17, 5.10, '1700'), "
                 "(2, 72, 60, 'D', '2024-03-05', 'BE0000000001', '41', 1, 4.00, 0, 12, 0, 'F   '), "
                 "(3, 73, 60, 'D', '2024-03-05', 'BE0000000502', '99', 1, 99.00, 0, 18, 0, '1800')",
                 "insert into sint60i (sint60i_id, sint60i_arqid, sint60i_tip, sint60i_subtip, sint60i_dtemi, sint60i_numserie, sint60i_modelodocfiscal, "
                 "sint60i_numordem, sint60i_numitem, sint60i_codpro, sint60i_qtde, sint60i_valor, sint60i_bcicms, sint60i_staliq, sint60i_vicms, "
                 "sint60i_excluido, sint60i_staliqcod) values "
                 "(1, 71, 60, 'I', '2024-03-05', 'BE0000000002', '2D', 11, 1, '40', 3, 30.00, 30.00, 17, 5.10, 'N', '1700'), "
                 "(2, 72, 60, 'I', '2024-03-05', 'BE0000000001', '2D', 21, 1, '41', 1, 4.00, 0, 12, 0, 'N', 'F   '), "
                 "(3, 72, 60, 'I', '2024-03-05', 'BE0000000001', '2D', 22, 1, '41', 1, 2.00, 0, 12, 0, 'S', 'CANC')",
                 "insert into sint75 (sint75_id, sint75_arqid, sint75_tip, sint75_dti, sint75_dtf, sint75_codpro, sint75_codncm, sint75_desc, sint75_un, "
                 "sint75_aliqipi, sint75_aliqicms, sint75_percredbcicms, sint75_bcicmsst) values "
                 "(1, 72, 75, '2024-03-01', '2024-03-31', '41', '00000000', 'AGUA MINERAL 500ML', 'UN', 0, 0, 0, 0), "
                 "(2, 73, 75, '2024-03-01', '2024-03-31', '99', '00000000', 'PRODUTO DA OUTRA', 'UN', 0, 18, 0, 0)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // Cuts each line of record 60 down to subtype, date and serial, such as "60M 20240305
    // BE0000000001", keeping the order of the file. Comparing the result with a list therefore
    // checks grouping and sorting as well as presence.
    static QList<QByteArray> tipos(const QList<QByteArray> &ls)
    {
        QList<QByteArray> r;
        for (const QByteArray &l : ls)
            if (l.startsWith("60")) r << l.left(3) + ' ' + campo(l, 4, 8) + ' ' + campo(l, 12, 20).trimmed();
        return r;
    }
};

TEST_F(Registros60a75Test, CasosDosRegistros60e70)
{
    // opcoes alters the March parameters before the file is generated; conferir receives the lines
    // of that file without CR LF, so its columns count from 1 through campo.
    struct Caso {
        const char *oque;
        std::function<void(TParametrosSintegra &)> opcoes;
        std::function<void(const QList<QByteArray> &)> conferir;
    };
    // All cases but the last keep the period of the whole month. The last ends on 30 March, so the
    // sint75 row of 1 to 31 March no longer matches and its description must not appear.
    const Caso casos[] = {
        {"duas impressoras, cada 60M com os seus, em ordem de serie", [](TParametrosSintegra &) {},
         [](const QList<QByteArray> &ls) {
             const QList<QByteArray> esperado = {"60M 20240305 BE0000000001", "60A 20240305 BE0000000001", "60A 20240305 BE0000000001",
                                                 "60A 20240305 BE0000000001", "60A 20240305 BE0000000001", "60D 20240305 BE0000000001",
                                                 "60I 20240305 BE0000000001", "60I 20240305 BE0000000001", "60M 20240306 BE0000000001",
                                                 "60A 20240306 BE0000000001", "60A 20240306 BE0000000001", "60M 20240305 BE0000000002",
                                                 "60A 20240305 BE0000000002", "60D 20240305 BE0000000002", "60I 20240305 BE0000000002"};
             EXPECT_EQ(tipos(ls), esperado);
             // the codes as the printer wrote them; the older rows by their flags
             QList<QByteArray> st;
             for (const QByteArray &l : doTipo(ls, "60"))
                 if (l.at(2) == 'A') st << campo(l, 32, 4);
             // The first four are sint60a rows 2 to 5 with their stored codes. Rows 6 and 7 have a
             // null code: the exempt flag gives "I   " and the excluded flag gives "CANC". "1700"
             // is printer 2, last by serial although its row has id 1.
             EXPECT_EQ(st, (QList<QByteArray>{"F   ", "N   ", "I   ", "CANC", "I   ", "CANC", "1700"}));
             EXPECT_EQ(campo(doTipo(ls, "60D")[0], 91, 4), "F   ");
             // The second 60I is coupon 22 of printer 1, the excluded item.
             EXPECT_EQ(campo(doTipo(ls, "60I")[1], 95, 4), "CANC");
             // Two amounts of 16 digits in cents, gross sales 12.00 and grand total 2000.00, from
             // sint60m row 92.
             EXPECT_EQ(campo(doTipo(ls, "60M")[0], 58, 32), "0000000000001200" "0000000000200000");
             // record 90 counts every subtype
             EXPECT_EQ(par90(ls.last(), "60"), "6000000015");
             // another company's printer never
             for (const QByteArray &l : ls) EXPECT_FALSE(l.contains("BE0000000502") || l.contains("PRODUTO DA OUTRA")) << l.toStdString();
             // the printers' products in 75: their imported row, else the product's register
             EXPECT_EQ(std::count_if(ls.begin(), ls.end(), [](const QByteArray &l) { return l.startsWith("75") && l.contains("AGUA MINERAL"); }), 1);
             EXPECT_EQ(std::count_if(ls.begin(), ls.end(), [](const QByteArray &l) { return l.startsWith("75") && campo(l, 19, 14).trimmed() == "40"; }), 1);
         }},
        {"natureza 2: sem 60, so transportadoras de outros estados", [](TParametrosSintegra &p) { p.natureza = TNaturezaSintegra::Interestaduais; },
         [](const QList<QByteArray> &ls) {
             EXPECT_TRUE(doTipo(ls, "60").isEmpty());
             const QList<QByteArray> r70 = doTipo(ls, "70");
             // Bills 1234567 and 43 are both from carrier 701 in PR, while carrier 801 is in SP.
             // The assertion is fatal because the loop below would pass unnoticed on an empty
             // list; it leaves only this lambda, so the other cases still run.
             ASSERT_EQ(r70.size(), 2);
             for (const QByteArray &l : r70) EXPECT_EQ(campo(l, 39, 2), "PR");
         }},
        {"so entradas: sem 60, os conhecimentos de CFOP de entrada", [](TParametrosSintegra &p) { p.direcao = TDirecaoSintegra::Entradas; },
         [](const QList<QByteArray> &ls) {
             EXPECT_TRUE(doTipo(ls, "60").isEmpty());
             // CFOP 2353 and 1353 have nature "E" in the cfop table; 5353 has "S" and stays out.
             EXPECT_EQ(doTipo(ls, "70").size(), 2);
         }},
        {"so saidas: o conhecimento de CFOP de saida", [](TParametrosSintegra &p) { p.direcao = TDirecaoSintegra::Saidas; },
         [](const QList<QByteArray> &ls) {
             const QList<QByteArray> r70 = doTipo(ls, "70");
             // Has to stop here on an empty list, since the next line reads element 0.
             ASSERT_EQ(r70.size(), 1);
             // Six digits of number and four of CFOP: bill 43 becomes "000043" followed by "5353".
             EXPECT_EQ(campo(r70[0], 46, 10), "0000435353");
         }},
        {"campos do 70", [](TParametrosSintegra &) {},
         [](const QList<QByteArray> &ls) {
             // Company 501 has three bills in March, written by date. The first was issued on 11
             // March and entered on the 12th, and its line carries the 12th, the value of
             // cfrete_dlan.
             const QList<QByteArray> r70 = doTipo(ls, "70");
             ASSERT_EQ(r70.size(), 3);
             // 1234567 written 234567; the carrier of PR with its CNPJ and registration
             EXPECT_EQ(r70[0], QByteArray("70" "44555666000107" "9012345678    " "20240312" "PR" "08" "1" "  " "234567" "2353"
                                          "0000000015000" "00000000015000" "00000000001800" "00000000000000" "00000000000000" "1" "N"));
             // a carrier without CNPJ digits: 14 zeros; a model that is no number: 00
             EXPECT_EQ(campo(r70[1], 3, 14), "00000000000000");
             // Model "CT" becomes "00", then come series "U" and subseries "01", side by side from
             // column 41.
             EXPECT_EQ(campo(r70[1], 41, 5), "00U01");
             for (const QByteArray &l : r70) EXPECT_NE(campo(l, 46, 6), "099999");
         }},
        {"periodo livre que nao e o mes importado: nada de sint75",
         [](TParametrosSintegra &p) { PeriodoLivreSintegra(QDate(2024, 3, 1), QDate(2024, 3, 30), p.inicio, p.fim); },
         [](const QList<QByteArray> &ls) {
             // product 41 still gets its 75, from the product register (none here: code only)
             for (const QByteArray &l : doTipo(ls, "75")) EXPECT_FALSE(l.contains("AGUA MINERAL"));
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.oque);
        // Each case starts from fresh parameters, so an option set by one does not carry over to
        // the next.
        TParametrosSintegra p = marco();
        c.opcoes(p);
        // Cases with the same period write to the same path. Removing the file first means that
        // the lines read below come from this run and not from the case before. It has to follow
        // opcoes, which may change the period and with it the name.
        QFile::remove(ArquivoSintegra(p.pasta, p.inicio, p.fim));
        // Fatal for the whole test: if generation throws, the remaining cases do not run.
        ASSERT_NO_THROW(GerarArquivoSintegra(p));
        const QString arquivo = ArquivoSintegra(p.pasta, p.inicio, p.fim);
        // TearDown also runs this checker, but only on files still in the folder; those of earlier
        // cases have been removed by then, so each is checked here.
        EXPECT_TRUE(VerificarArquivoSintegraEmDisco(arquivo).isEmpty()) << VerificarArquivoSintegraEmDisco(arquivo).join(u';').toStdString();
        c.conferir(linhas(arquivo));
    }
}

// March complete: invoices, the coupons of the simulated printer imported month by month,
// freight bills, the inventory of 31/12/2023 and every product once.
TEST_F(Registros60a75Test, MesCompletoIgualAoGabarito)
{
    for (const char *t : {"sint60m", "sint60a", "sint60d", "sint60i", "sint75", "ecf"}) ExecutarComando(QStringLiteral("delete from ") + QString::fromLatin1(t));
    // The closing of 31 December 2023 holds three products. The third has a cost of three
    // decimals, 2 x 7.333 = 14.666, so its value does not fall on whole cents.
    for (const char *sql : {"insert into pro (procod, prodes, proncm) values (30, 'OLEO DE SOJA 900ML', '15079011'), "
                            "(40, 'BISCOITO 200G', '19053100') on conflict do nothing",
                            "insert into estfech (estfechcod, estfechcadhorario, estfechacao, estfechempparcod, estfechdt) values "
                            "(8001, '2023-12-31', 'INSERT DIARIO', 501, '2023-12-31')",
                            "insert into estfechi (estfechiestfechcod, estfechiprocod, estfechiqtde, estfechicustocompra) values "
                            "(8001, 10, 10, 5), (8001, 11, 3, 12.5), (8001, 30, 2, 7.333)"})
        ExecutarComando(QString::fromUtf8(sql));
    // the printer, with a fixed serial so the file is always the same
    TImpressoraFiscalSimulada ecf(m_pasta.filePath(QStringLiteral("ecf")));
    // Room for 15 characters, the length of the serial written below.
    QString serie(15, u' ');
    // Each printer call in this test is expected to return 1. The state file has to exist after
    // this one, because the block below opens it for reading.
    ASSERT_EQ(ecf.NumeroSerie(serie), 1);
    {
        QFile estado(m_pasta.filePath(QStringLiteral("ecf/estado.json")));
        ASSERT_TRUE(estado.open(QIODevice::ReadOnly));
        QJsonObject e = QJsonDocument::fromJson(estado.readAll()).object();
        // A QFile that is already open refuses a second open, so it is closed before being
        // reopened for writing. Only the serial changes; the rest of the state is written back as
        // read. The end of the block closes the file and flushes it before the printer is used
        // again.
        estado.close();
        e[QStringLiteral("serie")] = QStringLiteral("BE0911AB1234567");
        ASSERT_TRUE(estado.open(QIODevice::WriteOnly | QIODevice::Truncate));
        estado.write(QJsonDocument(e).toJson());
    }
    // The same serial has to be in the printer's state, in this table and in the import call
    // below, which is how the imported rows are tied to company 501.
    ExecutarComando(QStringLiteral("insert into ecf (ecfempparcod, ecfserie) values (501, 'BE0911AB1234567')"));
    QDateTime agora;
    // The clock reads agora by reference, so the assignment at the top of the loop is enough to
    // move the printer to another day. Without a fixed clock the dates in the file would change
    // with the day of the run.
    ecf.DefinirRelogio([&agora] { return agora; });
    for (const QDate &dia : {QDate(2024, 3, 5), QDate(2024, 3, 6)}) {
        agora = QDateTime(dia, QTime(10, 0));
        struct Item {
            const char *codigo, *aliquota, *valor;
        };
        ASSERT_EQ(ecf.AbreCupom(QString()), 1);
        Decimal total;
        // One item for each kind of code: "01", "II", "FF" and "NN". The values add up to 10.00 +
        // 5.50 + 1.25 + 2.00 = 18.75.
        for (const Item &i : {Item{"10", "01", "10.00"}, Item{"40", "II", "5.50"}, Item{"30", "FF", "1.25"}, Item{"41", "NN", "2.00"}}) {
            const Decimal v = Decimal::deTexto(QString::fromLatin1(i.valor));
            ASSERT_EQ(ecf.VendeItem(QString::fromLatin1(i.codigo), QStringLiteral("ITEM ") + QString::fromLatin1(i.codigo), QString::fromLatin1(i.aliquota),
                                    QStringLiteral("UN"), Decimal(1), v, Decimal()),
                      1);
            total += v;
        }
        ASSERT_EQ(ecf.IniciaFechamentoCupom(QStringLiteral("D"), QStringLiteral("$"), Decimal()), 1);
        // Pays exactly the sum of the items, 18.75, between the start and the end of the closing.
        ASSERT_EQ(ecf.EfetuaFormaPagamento(QStringLiteral("Dinheiro"), total), 1);
        ASSERT_EQ(ecf.TerminaFechamentoCupom(QString()), 1);
        // A second coupon is sold and then cancelled, to give the day the cancelled total that is
        // looked for below as "CANC".
        ASSERT_EQ(ecf.AbreCupom(QString()), 1);
        ASSERT_EQ(ecf.VendeItem(QStringLiteral("10"), QStringLiteral("ITEM 10"), QStringLiteral("01"), QStringLiteral("UN"), Decimal(1), Decimal(10),
                                Decimal()),
                  1);
        ASSERT_EQ(ecf.CancelaCupom(), 1);
        // Closes the day while the clock still shows it; the next pass moves agora to the
        // following date.
        ASSERT_EQ(ecf.ReducaoZ(QString(), QString()), 1);
    }
    // Runs after both days are closed, so one import for March covers them. The reply begins with
    // "T;" on success, and only those two characters are compared.
    ASSERT_EQ(ImportarDadosSintegraECF(QStringLiteral("BE0911AB1234567"), QDate(2024, 3, 1), ecf, TConexaoServico(), Empresa).left(2),
              QStringLiteral("T;"));
    TParametrosSintegra p = marco();
    p.enviarInventario = true;
    // The same date as closing 8001 above; the inventory brings record 74 into the file.
    p.dataInventario = QDate(2023, 12, 31);
    const TResultadoSintegra r = GerarArquivoSintegra(p);
    // arquivoMarco spells the name out instead of computing it, so a file written under another
    // name reads as empty and fails the checks below.
    const QList<QByteArray> ls = linhas(arquivoMarco());
    // every record family of the file
    QList<QByteArray> familias;
    // Notes a type only when it differs from the previous one: 50, 50, 53 gives 50, 53. A family
    // split into two places would be listed twice and fail the comparison.
    for (const QByteArray &l : ls)
        if (familias.isEmpty() || familias.last() != l.left(2)) familias << l.left(2);
    EXPECT_EQ(familias, (QList<QByteArray>{"10", "11", "50", "53", "54", "60", "70", "74", "75", "90"}));
    // the exempt, ST and non-taxed totals come back as the printer wrote them
    QList<QByteArray> st;
    for (const QByteArray &l : doTipo(ls, "60"))
        if (l.at(2) == 'A') st << campo(l, 32, 4);
    for (const char *codigo : {"I   ", "F   ", "N   ", "CANC"}) EXPECT_TRUE(st.contains(codigo)) << codigo;
    // The count reported by the generator includes record 90 itself, as ls does.
    EXPECT_EQ(r.linhas, ls.size());
    // Compares the raw content, CR LF included, and not the split lines used above. The fixed
    // serial and clock are what keep it repeatable.
    CompararComGabarito(ler(arquivoMarco()), CaminhoGabarito(__FILE__, QStringLiteral("SintegraCompleto01-03-2024ate31-03-2024.txt")));
}

} // namespace
