// The control copy of layout 2: the file and queue routes against hand-written goldens, and the
// blocks that move (instalments four to a line, groupings, the discount line, the count).
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "printing/invoice-layouts/NotaFiscalLayout2.h"
#include "support/BancoTeste.h"
#include "support/Gabarito.h"

#include <QTime>

namespace {

class NotaFiscalLayout2Test : public TesteComBanco {
protected:
    static constexpr int Empresa = 37001;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = 37010;
        for (const char *sql :
             {"insert into par (parcod, pardes, parfan, parcnpjcpf, parierg) values (37001, 'EMPRESA L2', '', '', ''), (37010, 'USUARIO', '', '', ''),"
              " (37020, 'MERCADO BOM PRECO LTDA', 'BOM PRECO', '12345678000195', '101234567'), (37030, 'VENDEDOR', 'JOAO', '', '')"
              " on conflict do nothing",
              "insert into emp (empparcod) values (37001) on conflict do nothing",
              "insert into conf (confempparcod) values (37001) on conflict do nothing",
              "insert into mun (muncod, mundes, munufsigla) values (37501, 'GOIANIA', 'GO') on conflict do nothing",
              "insert into loc (loccod, locdes) values (37601, 'SETOR NORTE') on conflict do nothing",
              "insert into cli (cliparcod, climuncodent, cliruaent, clibaient, clicepent, clifoneent, cliloccod)"
              " values (37020, 37501, 'RUA 10, 200', 'CENTRO', '74000000', '6232220000', 37601) on conflict do nothing",
              "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (37100, 'VENDA MERCANTIL', 'VE', 'S', 'GC')"
              " on conflict do nothing",
              "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (37001, 37100, 2) on conflict do nothing",
              "insert into tc (tccod, tcdes, tctdoc) values (37701, 'BOLETO', 'BOL') on conflict do nothing",
              "insert into pro (procod, prodes, proref) values (37201, 'ARROZ TIPO 1 5KG', 'A5'), (37202, 'FEIJAO CARIOCA 1KG', 'F1'),"
              " (37203, 'FEIJAO PRETO 1KG', 'F2') on conflict do nothing",
              "insert into agrupamento (agr_id, agr_prodes, agr_embalagem, agr_ref, agr_un, agr_cod_barras)"
              " values (7, 'FEIJAO SORTIDO', 'FD 10', 'FS', 'FD', '') on conflict do nothing",
              "insert into est (estempparcod, estprocod) values (37001, 37201), (37001, 37202), (37001, 37203) on conflict do nothing",
              "update est set est_agrupamento = case estprocod when 37201 then 0 else 7 end where estempparcod = 37001",
              "insert into pv (pvcod, pvempparcod, pvsta, pvparcod, pvcliparcod) values (37300, 37001, 'FT', 37030, 37020) on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }

    // An invoice of three items (one ungrouped worth 50, two of grouping 7: 2 worth 10 and 3
    // worth 20), with parcelas instalments of 25 each.
    static int Nota(int nfnum, int parcelas, const QString &obs = QString())
    {
        const int nfcod = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfvl, nfpesobruto, nfcarcod, nfobs, nfnumvol)"
                           " values (37001, 37020, :0, '1', 'FT', 37100, date '2026-12-01', 80, 12.5, 4321, :1, 3) returning nfcod"),
            QVariantList{nfnum, obs}));
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfipuveun, nfiseq, nfigtcfopcod, nfi_val_vendido)"
                                       " values (:0, 37300, 37201, 1, 50, 'UN', 1, 5102, 50), (:0, 37300, 37202, 2, 10, 'UN', 2, 5102, 5),"
                                       " (:0, 37300, 37203, 3, 20, 'UN', 3, 5102, 0)"),
                        nfcod);
        const int cpr = 37800 + nfnum;
        ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprtipo, cprdocnum, cprdocserie) values (:0, 37001, 37020, 'CRC', :1, '1')"),
                        QVariantList{cpr, nfnum});
        ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgtccod)"
                                       " select 37001, :0, n, date '2026-12-01' + 30 * n, 25, 'A', 37701 from generate_series(1, :1) n"),
                        QVariantList{cpr, parcelas});
        return nfcod;
    }
    static QByteArray Escrever(const QList<int> &notas, bool impressora)
    {
        TSaidaMemoria saida(impressora);
        EscreverNotasFiscaisLayout2(notas, QTime(14, 5, 9), saida);
        return saida.dados();
    }
    static QStringList Linhas(const QByteArray &dados) { return QString::fromLatin1(dados).split(QStringLiteral("\r\n")); }
};

TEST_F(NotaFiscalLayout2Test, ArquivoIgualAoGabarito)
{
    const int nf = Nota(501, 5, QStringLiteral("ENTREGAR ANTES DAS 10 HORAS"));
    const QByteArray dados = Escrever({nf}, false);
    CompararComGabarito(dados, CaminhoGabarito(__FILE__, QStringLiteral("nf-layout2.txt")));
    EXPECT_FALSE(dados.contains('\x0c'));
    EXPECT_TRUE(dados.startsWith("        PEDIDO: 0037300 "));
}

TEST_F(NotaFiscalLayout2Test, FilaComSequenciaEAvancoPorNota)
{
    const int a = Nota(511, 1);
    const int b = Nota(512, 1);
    const QByteArray dados = Escrever({a, b}, true);
    EXPECT_TRUE(dados.startsWith(QByteArray("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30", 9)));
    EXPECT_EQ(dados.count('\x0c'), 2);
    EXPECT_TRUE(dados.endsWith("\r\n\x0c"));
    // the body after the set-up sequence is the file's
    EXPECT_EQ(dados.mid(9), Escrever({a}, false) + "\x0c" + Escrever({b}, false) + "\x0c");
}

TEST_F(NotaFiscalLayout2Test, BlocoDeParcelas)
{
    struct {
        int parcelas;
        int linhasEntreSeparadores;   // lines between "COND. PAGAMENTO"'s separator and the closing one
        bool ultimaVazia;
    } casos[] = {{5, 2, false}, {4, 2, true}, {1, 1, false}, {0, -1, false}};
    int numero = 520;
    for (const auto &c : casos) {
        const QStringList l = Linhas(Escrever({Nota(++numero, c.parcelas)}, false));
        const int titulo = int(l.indexOf(QStringLiteral("        COND. PAGAMENTO")));
        ASSERT_EQ(titulo, 14) << c.parcelas;
        EXPECT_TRUE(l[titulo + 1].contains(QStringLiteral("-----"))) << c.parcelas;
        if (c.linhasEntreSeparadores < 0) {
            EXPECT_FALSE(l[titulo + 2].contains(QStringLiteral("-----")));
            continue;
        }
        const int fim = titulo + 2 + c.linhasEntreSeparadores;
        EXPECT_TRUE(l[fim].contains(QStringLiteral("-----"))) << c.parcelas;
        if (c.ultimaVazia) EXPECT_EQ(l[fim - 1], QStringLiteral("        ")) << c.parcelas;
        else EXPECT_FALSE(l[fim - 1].trimmed().isEmpty()) << c.parcelas;
    }
}

TEST_F(NotaFiscalLayout2Test, AgrupamentoDescontoESeparador)
{
    struct {
        const char *ajuste;
        int linhaSeparador;   // 1-based
        bool desconto;
    } casos[] = {{"update nfi set nfi_val_vendido = 0 where nfinfcod = :0", 27, false},
                 {"update nfi set nfi_val_vendido = 6 where nfinfcod = :0 and nfipprocod = 37202", 28, true}};
    int numero = 540;
    for (const auto &c : casos) {
        const int nf = Nota(++numero, 2);
        ExecutarComando(QString::fromUtf8(c.ajuste), nf);
        const QStringList l = Linhas(Escrever({nf}, false));
        int separador = -1;
        for (int i = 20; i < l.size(); ++i)
            if (l[i].startsWith(QStringLiteral("        -----"))) {
                separador = i + 1;
                break;
            }
        EXPECT_EQ(separador, c.linhaSeparador) << c.ajuste;
        EXPECT_EQ(l.join(u'\n').contains(QStringLiteral("Desconto Incondicional : ")), c.desconto) << c.ajuste;
        if (c.desconto) {
            EXPECT_EQ(l[24], QStringLiteral("        "));
            EXPECT_TRUE(l[25].endsWith(QStringLiteral("         2,00"))) << l[25].toStdString();
            EXPECT_EQ(l[26], QStringLiteral("        "));
        }
        EXPECT_TRUE(l.join(u'\n').contains(QStringLiteral("QTDE DE ITENS: 0006")));
    }
}

TEST_F(NotaFiscalLayout2Test, ItensSemAgrupamentoQuantidadeZeroEContagem)
{
    const int nf = Nota(560, 1);
    // a negative grouping id prints as an ungrouped item; a zero quantity prints unit 0,00
    ExecutarComando(QStringLiteral("update est set est_agrupamento = -1 where estempparcod = 37001 and estprocod = 37203"));
    ExecutarComando(QStringLiteral("update nfi set nfiqtde = 0 where nfinfcod = :0 and nfipprocod = 37201"), nf);
    const QStringList l = Linhas(Escrever({nf}, false));
    const QString texto = l.join(u'\n');
    ExecutarComando(QStringLiteral("update est set est_agrupamento = 7 where estempparcod = 37001 and estprocod = 37203"));
    EXPECT_TRUE(texto.contains(QStringLiteral("FEIJAO PRETO 1KG"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("FEIJAO SORTIDO FD 10 ")));
    const auto linhaDe = [&](const QString &trecho) {
        for (const QString &s : l)
            if (s.contains(trecho)) return s;
        return QString();
    };
    EXPECT_TRUE(linhaDe(QStringLiteral("ARROZ TIPO 1")).contains(QStringLiteral("         0,00        50,00")));
    EXPECT_TRUE(linhaDe(QStringLiteral("FEIJAO SORTIDO")).startsWith(QStringLiteral("        2,00")));
    // 0 + 3 ungrouped lines counted one each (ARROZ, FEIJAO PRETO) + grouping of 2 units
    EXPECT_TRUE(texto.contains(QStringLiteral("QTDE DE ITENS: 0004")));
}

TEST_F(NotaFiscalLayout2Test, MensagemDeContagem)
{
    EXPECT_EQ(MensagemNotasImpressas(1), QStringLiteral("Foi impressa uma"));
    EXPECT_EQ(MensagemNotasImpressas(3), QStringLiteral("Foram impressas 3"));
}

TEST_F(NotaFiscalLayout2Test, ImpressoraVaziaRecusada)
{
    const int nf = Nota(570, 1);
    EXPECT_ANY_THROW(ImprimirNotaFiscalLayout2({nf}, QString()));
}

} // namespace
