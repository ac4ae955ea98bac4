/*
 * Seeds the test database before each test and afterwards verifies the books left in a temporary
 * folder. SetUp inserts the master data and one order but no invoice, so a test that adds nothing
 * generates an empty month. marco() and arquivoMarco() form a pair, the parameters and the path of
 * the book they produce. A test usually generates with the first, then narrows the result from
 * bytes to lines, records and single fields with ler, linhas, doRegistro and campo. Content that
 * is not a book must be announced in m_semVerificar, or TearDown fails the test.
 */
#pragma once
// The fixture of the electronic fiscal book tests: company 501 in the Federal District with its
// accountant, customer 601 (DF) and supplier 701 (GO), products 10 and 11 with brand, stock row
// and packaging. The invoices are added by each test (inserirVendaECompra ...).
#include "VerificadorLFPD.h"
#include "books/lfpd/GeracaoLFPD.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Gabarito.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The helpers are protected so that the test classes derived from this one can use them directly.
class LFPDTeste : public TesteComBanco {
protected:
    static constexpr int Empresa = 501;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no book is generated
        // without a folder.
        ASSERT_TRUE(m_pasta.isValid());
        // Rows come before the rows that name them: towns before parties, parties before company
        // and customer data, products before stock and packaging, the payment plan before the
        // order. The data is varied on purpose: 601 has a 14-digit document and a full address,
        // 701 an 11-digit one without postal code or phone. CFOPs 5401 and 6919 get no operation
        // in opnf.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla, muncodibge) values (1, 'BRASILIA', 'DF', 5300108), "
                 "(2, 'GOIANIA', 'GO', 5208707), (3, 'SAO PAULO', 'SP', 3550308)",
                 "insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parcep, parrua, parbai, parfone, parfax, paremail, parmuncod) "
                 "values (501, 'DISTRIBUIDORA CANDANGA LTDA', 'CANDANGA', '11222333000181', '0734567800123', '70.040-010', 'SCS QUADRA 1', "
                 "'ASA SUL', '(61) 3333-4444', '(61) 3333-5555', 'fiscal@candanga.com.br', 1), "
                 "(601, 'MERCADO DO LAGO', 'LAGO', '22333444000105', '0744455500166', '71.000-000', 'QI 5', 'LAGO SUL', '(61) 3444-0000', "
                 "'', '', 1), "
                 "(701, 'ATACADO GOIANO LTDA', 'GOIANO', '12345678909', '105.555.555', '', 'RUA 7', 'SETOR OESTE', '', '', '', 2)",
                 "insert into emp (empparcod, emp_cont_nome, emp_cont_cpf, emp_cont_crc, emp_cont_uf, emp_cont_cep, emp_cont_rua, "
                 "emp_cont_bairro, emp_cont_fone, emp_cont_email) values (501, 'MARIA CONTADORA', '12345678909', 'DF-012345', 'DF', "
                 "'70.000-000', 'SQS 102 BLOCO A', 'ASA SUL', '(61) 3222-1111', 'contab@exemplo.com.br')",
                 "insert into cli (cliparcod, climuncodent) values (601, 1)",
                 "insert into cfop (cfopcod, cfopdes) values (5102, 'VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS'), "
                 "(1102, 'COMPRA PARA COMERCIALIZACAO'), (5403, 'VENDA COM ST'), (6403, 'VENDA INTERESTADUAL COM ST'), "
                 "(5401, 'VENDA DE PRODUCAO DO ESTABELECIMENTO EM OPERACAO COM PRODUTO SUJEITO AO REGIME DE SUBSTITUICAO "
                 "TRIBUTARIA'), (6919, 'DEVOLUCAO SIMBOLICA')",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfesp, opnfsta) values "
                 "(5102, 'VENDA', 'S', 'VE', 'NF', 'GC'), (1102, 'COMPRA', 'E', 'CO', 'NF', 'GC'), (5403, 'VENDA ST', 'S', 'VE', 'NF', 'GC'), "
                 "(6403, 'VENDA ST INTERESTADUAL', 'S', 'VE', 'NF', 'GC')",
                 "insert into marcas (marcascod, marcasdes) values (1, 'BOA')",
                 "insert into pro (procod, prodes, promarcascod) values (10, 'ARROZ 5KG', 1), (11, 'FEIJAO 1KG', 1)",
                 "insert into est (estprocod, estempparcod, estgenero) values (10, 501, 10), (11, 501, 10)",
                 "insert into uve (uveprocod, uvecod, uvetipo, uveun) values (10, 1, 'P', 'UN'), (11, 2, 'P', 'CX')",
                 "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (1, '30 DIAS', 30)",
                 "insert into pv (pvcod, pvempparcod, pvparcod, pvplpgcod) values (9001, 501, 601, 1)"})
            ExecutarComando(QString::fromUtf8(sql));
        // These are session globals that outlive the fixture object, which is why TearDown sets
        // them back.
        EmpresaAtual = Empresa;
        UsuarioLogado = QStringLiteral("zorvane");
    }
    // Verifies each LE_ file in the folder by name, apart from the exempted ones. A test that
    // generates several times under one name has just its last book checked here; earlier ones
    // need a check of their own in the test.
    void TearDown() override
    {
        QDir d(m_pasta.path());
        for (const QString &nome : d.entryList({QStringLiteral("LE_*.txt")}, QDir::Files)) {
            if (m_semVerificar.contains(nome)) continue;
            const QStringList erros = VerificarArquivoLFPD(ler(d.filePath(nome)));
            // The messages are joined, so one run shows all the errors of a file.
            EXPECT_TRUE(erros.isEmpty()) << nome.toStdString() << ": " << erros.join(QStringLiteral("; ")).toStdString();
        }
        UsuarioLogado.clear();
        EmpresaAtual = 0;
    }

    // A sale of 9000,00 with an order (ICMS 1000,00) to 601 and a purchase of 2500,00 without
    // one (ICMS 300,00, credit taken) from 701, both in March 2024.
    void inserirVendaECompra()
    {
        // The header amounts have to agree with the items: 5000 + 4000 = 9000 products and 600 +
        // 400 = 1000 ICMS for the sale, 2500 at 12% = 300 for the purchase. The second item costs
        // 120 per package of 12, so 400 units at 10 make its 4000. The 90 of other expenses
        // divides evenly into 50 and 40.
        for (const char *sql : {
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfespecie, nfdtemi, nfcadhorario, nfpvcod, "
                 "nfvlpro, nfvloutrasdesp, nfvldesc, nfvlfrete, nfvlseguro, nftipofrete, nfvicms) values "
                 "(2001, 501, 601, 150, '1', 5102, 'IM', 'NF', '2024-03-05', '2024-03-05 10:00', 9001, 9000, 90, 0, 0, 0, 'C', 1000), "
                 "(2002, 501, 701, 7788, '2', 1102, 'NA', 'NF', '2024-03-01', '2024-03-06 09:00', null, 2500, 0, 0, 0, 0, 'F', 300)",
                 "insert into nfi (nfinfcod, nfinfempparcod, nficfopcod, nficstcod, nfiprocod, nfiuvecod, nfiqtde, nfivlunit, nfiuvemult, nfivl, "
                 "nfibcicms, nfialiqicms, nfivlicms, nfiaprovcredicms) values "
                 "(2001, 501, 5102, '000', 10, 1, 100, 50, 1, 5000, 5000, 12, 600, 'N'), "
                 "(2001, 501, 5102, '000', 11, 2, 400, 120, 12, 4000, 4000, 10, 400, 'N'), "
                 "(2002, 501, 1102, '000', 10, 1, 50, 50, 1, 2500, 2500, 12, 300, 'S')"})
            ExecutarComando(QString::fromUtf8(sql));
    }

    // The values are assigned by position, so they depend on the order of the members in
    // TDadosFornecedorSistema. Each one is filled in, and a test of missing data clears what it
    // needs.
    static TDadosFornecedorSistema fornecedor()
    {
        return {QStringLiteral("SOFTHOUSE CERRADO LTDA"), QStringLiteral("99888777000166"), QStringLiteral("98765432100"),
                QStringLiteral("(61) 3000-1000"), QStringLiteral("suporte@softhouse.com.br")};
    }
    // March 2024, every invoice, purpose 00, in the test's folder.
    TParametrosLFPD marco() const
    {
        // A new object for each call: a test may change fields or set callbacks without affecting
        // the next one. What is not set here keeps the defaults of the type.
        TParametrosLFPD p;
        p.empresa = Empresa;
        p.inicio = QDate(2024, 3, 1);
        p.fim = QDate(2024, 3, 31);
        p.pasta = m_pasta.path();
        p.fornecedor = fornecedor();
        return p;
    }
    // The name is spelled out, with both dates as day, month and year, instead of being taken from
    // the code under test. It has to change together with the dates in marco().
    QString arquivoMarco() const { return m_pasta.filePath(QStringLiteral("LE_01032024_31032024.txt")); }
    // A file that is missing or cannot be opened gives the same empty result as an empty file.
    static QByteArray ler(const QString &caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The lines of the file without their CR LF.
    static QList<QByteArray> linhas(const QString &caminho)
    {
        QList<QByteArray> r;
        // The CR LF that ends the file leaves an empty last piece, which is dropped. A blank line
        // in the middle still holds its CR and so stays in the list as an empty entry.
        for (const QByteArray &l : ler(caminho).split('\n'))
            if (!l.isEmpty()) r << (l.endsWith('\r') ? l.chopped(1) : l);
        return r;
    }
    static QList<QByteArray> doRegistro(const QList<QByteArray> &ls, const char *codigo)
    {
        QList<QByteArray> r;
        // The closing bar and the match at the start of the line matter: block 9 has lines such as
        // |9900|0150|2|, which must not count as 0150.
        const QByteArray prefixo = QByteArray("|") + codigo + '|';
        for (const QByteArray &l : ls)
            if (l.startsWith(prefixo)) r << l;
        return r;
    }
    // Field n (1 = the record code) of a line.
    static QByteArray campo(const QByteArray &linha, int n) { return linha.mid(1).split('|').value(n - 1); }

    // Deleted with its content when the fixture object is destroyed, which is after TearDown has
    // read the books.
    QTemporaryDir m_pasta;
    // Bare file names without the folder, since TearDown compares them with directory entries.
    QStringList m_semVerificar;
};
