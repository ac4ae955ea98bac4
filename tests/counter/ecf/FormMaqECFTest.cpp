// The register of fiscal printers: every row required, the key from its own numbering, the
// list and the search ordered by serial number.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/db/Consulta.h"
#include "counter/ecf/FormMaqECF.h"

#include <QLineEdit>

namespace {

// Drives the printer register through its form as a user would: fill the fields, save, be refused
// for a missing serial, complete it and save again. The outcome is then read from the table, and
// the form's own search and list queries are run to check their order. The sequence is set to a
// known value first, so the keys can be predicted, and dialog answers are queued before the click
// that needs them.
class FormMaqECFTest : public CadastroTeste {
protected:
    static void DigitarMaqECF(TFormCadastroSimples *j, const char *controle, const QString &texto)
    {
        // A missing control ends this helper at the ASSERT, before the pointer is used; the
        // calling test itself carries on.
        QWidget *c = j->controle(QString::fromLatin1(controle));
        ASSERT_TRUE(c);
        c->setFocus();
        Digitar(c, texto);
    }
};

TEST_F(FormMaqECFTest, SerieObrigatoriaChaveDaSequenciaEListaPelaSerie)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (5501, 'EMPRESA DAS IMPRESSORAS') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod, empsta) values (5501, 'M') on conflict do nothing"));
    // After setval to 40 the next value is 41, so ZZ0001 gets 41 and AA0002 gets 42. The form's
    // record is then due 43.
    ExecutarComando(QStringLiteral("select setval('seq_maq_ecf', 40)"));
    ExecutarComando(QStringLiteral("insert into maq_ecf values (nextval('seq_maq_ecf'), 'MP-4000', 'ZZ0001', 'CX2', 5501),"
                                   " (nextval('seq_maq_ecf'), 'MP-4000', 'AA0002', 'CX3', 5501)"));
    QPointer<TFormMaqECF> j = abrir<TFormMaqECF>();
    Clicar(j, "tbNovo");
    DigitarMaqECF(j, "DBEdit1", QStringLiteral("mp-2100 th fi"));
    DigitarMaqECF(j, "DBEdit3", QStringLiteral("cx1"));
    DigitarMaqECF(j, "DBEdit25", QStringLiteral("5501"));
    // DBEdit2, the serial number, is still blank here, so the save must stop at a message, which
    // this answer closes.
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Nº Série - Fabricação\"")))
        << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from maq_ecf")), 2);

    DigitarMaqECF(j, "DBEdit2", QStringLiteral("be0911ab12345"));
    Clicar(j, "tbGravar");
    // This query returns the key instead of a count. It finds the row by upper-case values
    // although they were typed in lower case, and the key 43 also shows that the refused save used
    // up no number.
    EXPECT_EQ(Contar(QStringLiteral("select maq_ecf_id from maq_ecf where maq_ecf_fab = 'BE0911AB12345' and maq_ecf_mod = 'MP-2100 TH FI'"
                                    " and maq_ecf_cx = 'CX1' and maq_empparcod = 5501")),
              43);

    // the search and the list give the printers by serial number
    for (const QString &sql : {DefinicaoMaqECF().sqlBusca, DefinicaoMaqECF().sqlListagem}) {
        const auto c = AbrirConsulta(sql, QStringLiteral("%"));
        QStringList series;
        for (c->primeiro(); !c->eof(); c->proximo()) series << c->texto(QStringLiteral("maq_ecf_fab"));
        EXPECT_EQ(series, (QStringList{QStringLiteral("AA0002"), QStringLiteral("BE0911AB12345"), QStringLiteral("ZZ0001")}));
    }
    // The search for "ZZ" must load ZZ0001, whose key is 41, in place of the record just saved.
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("ZZ")));
    Clicar(j, "tbBuscar");
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("maq_ecf_id")).inteiro(), 41);
    delete j;
}

} // namespace
