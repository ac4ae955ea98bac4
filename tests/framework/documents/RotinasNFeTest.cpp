// The NF-e routines invoicing, counter and the NF-e module share.
#include "framework/documents/RotinasNFe.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

TEST(ChaveSemPrefixo, TiraOsTresPrimeirosCaracteres)
{
    const QString chave = QStringLiteral("35261211222333000181550010000010011234567890");
    EXPECT_EQ(ChaveSemPrefixo(QStringLiteral("NFe") + chave), chave);
    // A text of just the prefix, or no text at all, gives an empty result and not an error.
    EXPECT_EQ(ChaveSemPrefixo(QStringLiteral("NFe")), QString());
    EXPECT_EQ(ChaveSemPrefixo(QString()), QString());
}

// Prepares a company that uses NF-e, a client and three operations that differ in opnfsta and
// opnfesp, the columns that separate the cases of the emission test.
class RotinasNFeTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Rows that already exist are skipped, so SetUp can run before each test. A skipped row
        // keeps the values it had, so a test that depends on conf_usa_nfe sets it itself.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (27301, 'EMPRESA NFE'), (27302, 'CLIENTE NFE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (27301) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod, conf_usa_nfe) values (27301, 'S') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfesp) values (27311, 'VENDA', 'GC', 'NF'), "
                                       "(27312, 'GERENCIAL', 'G', 'NF'), (27313, 'CONHECIMENTO', 'C', 'CT') on conflict do nothing"));
        EmpresaAtual = 27301;
    }
    // Undoes the company chosen in SetUp, so that 27301 does not carry over to whatever runs next.
    void TearDown() override { EmpresaAtual = 0; }
};

TEST_F(RotinasNFeTest, OperacaoEmiteNFeSegueAEmpresa)
{
    struct Caso {
        int operacao;
        QString usaNFe;
        bool emite;
    };
    // Only the first case emits: status 'GC', species 'NF' and a company flag of 'S'. The others
    // turn the flag off, use a status of 'G', use species 'CT', or ask for 27399, an operation
    // that SetUp does not create.
    for (const Caso &c : {Caso{27311, QStringLiteral("S"), true}, Caso{27311, QStringLiteral("N"), false}, Caso{27312, QStringLiteral("S"), false},
                          Caso{27313, QStringLiteral("S"), false}, Caso{27399, QStringLiteral("S"), false}}) {
        // The flag changes between two calls for the same operation 27311, so an answer remembered
        // from the first call would fail the second case.
        ExecutarComando(QStringLiteral("update conf set conf_usa_nfe = :0 where confempparcod = 27301"), c.usaNFe);
        EXPECT_EQ(OperacaoEmiteNFe(c.operacao), c.emite) << c.operacao << c.usaNFe.toStdString();
    }
}

TEST_F(RotinasNFeTest, ProtocoloENotaExcluida)
{
    // The insert returns the generated nfcod, which ties the nfe row and the later status change
    // to this note. It starts as 'EX', the status that NotaFiscalExcluida looks for.
    const int nf = ValorInteiro(SelecionarValor(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta) values (27301, 27302, 88, '1', 'EX') returning nfcod")));
    ExecutarComando(QStringLiteral("insert into nfe (nfenfcod) values (:0)"), nf);
    // Most of these arguments are strings, so two swapped ones would still compile. Each has a
    // different value, which makes a swap show up in the columns read back below.
    GravarProtocoloAutorizacaoNFe(nf, QStringLiteral("2"), QStringLiteral("SP_NFE_PL_009"), QDateTime(QDate(2026, 12, 10), QTime(9, 5, 7)),
                                  QStringLiteral("abc="), QStringLiteral("100"), QStringLiteral("135260000012345"),
                                  QStringLiteral("Autorizado o uso da NF-e"), 0);
    auto q = AbrirConsulta(QStringLiteral("select nfe_infprot_dhrecbto, nfe_infprot_nprot, nfe_infprot_msg, nfe_infprot_id, nfe_infprot_tpamb, "
                                          "nfe_infprot_veraplic, nfe_infprot_digval, nfe_infprot_cstat from nfe where nfenfcod = :0"),
                           nf);
    // The time 9:05:07 is stored with leading zeros and a space after the date, not a 'T'.
    EXPECT_EQ(q->texto(QStringLiteral("nfe_infprot_dhrecbto")), QStringLiteral("2026-12-10 09:05:07"));
    EXPECT_EQ(q->texto(QStringLiteral("nfe_infprot_nprot")), QStringLiteral("135260000012345"));
    EXPECT_EQ(q->texto(QStringLiteral("nfe_infprot_msg")), QStringLiteral("Autorizado o uso da NF-e"));
    EXPECT_EQ(q->texto(QStringLiteral("nfe_infprot_id")), QStringLiteral("0"));
    EXPECT_EQ(q->texto(QStringLiteral("nfe_infprot_tpamb")), QStringLiteral("2"));
    EXPECT_EQ(q->texto(QStringLiteral("nfe_infprot_veraplic")), QStringLiteral("SP_NFE_PL_009"));
    EXPECT_EQ(q->texto(QStringLiteral("nfe_infprot_digval")), QStringLiteral("abc="));
    EXPECT_EQ(q->texto(QStringLiteral("nfe_infprot_cstat")), QStringLiteral("100"));
    // The arguments are number, series, client and company. The last two are both plain codes, so
    // their order matters.
    EXPECT_TRUE(NotaFiscalExcluida(88, QStringLiteral("1"), 27302, 27301));
    // The same note with another status is no longer reported, so the answer depends on nfsta and
    // not on the note being found. Number 89 has no note at all and also gives false.
    ExecutarComando(QStringLiteral("update nf set nfsta = 'FT' where nfcod = :0"), nf);
    EXPECT_FALSE(NotaFiscalExcluida(88, QStringLiteral("1"), 27302, 27301));
    EXPECT_FALSE(NotaFiscalExcluida(89, QStringLiteral("1"), 27302, 27301));
}
