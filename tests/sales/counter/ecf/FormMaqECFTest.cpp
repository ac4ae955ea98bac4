// The register of fiscal printers: every row required, the key from its own numbering, the
// list and the search ordered by serial number.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/search/FormPesquisa.h"
#include "sales/counter/ecf/FormMaqECF.h"

#include <QLineEdit>

namespace {

class FormMaqECFTest : public CadastroTeste {
protected:
    // Finds the control by its object name and focuses it before typing. The assertion leaves only
    // this helper, so a wrong name is reported but the calling test goes on.
    static void DigitarMaqECF(TFormCadastroSimples *j, const char *controle, const QString &texto)
    {
        QWidget *c = j->controle(QString::fromLatin1(controle));
        ASSERT_TRUE(c);
        c->setFocus();
        Digitar(c, texto);
    }
};

TEST_F(FormMaqECFTest, SerieObrigatoriaChaveDaSequenciaEListaPelaSerie)
{
    // With the sequence at 40, the two rows below take 41 and 42, and the record saved through the
    // window must get 43.
    ExecutarComando(QStringLiteral("select setval('seq_maq_ecf', 40)"));
    ExecutarComando(QStringLiteral("insert into maq_ecf values (nextval('seq_maq_ecf'), 'MP-4000', 'ZZ0001', 'CX2', 1),"
                                   " (nextval('seq_maq_ecf'), 'MP-4000', 'AA0002', 'CX3', 1)"));
    QPointer<TFormMaqECF> j = abrir<TFormMaqECF>();
    Clicar(j, "tbNovo");
    DigitarMaqECF(j, "DBEdit1", QStringLiteral("mp-2100 th fi"));
    DigitarMaqECF(j, "DBEdit3", QStringLiteral("cx1"));
    DigitarMaqECF(j, "DBEdit25", QStringLiteral("1"));
    // The save opens a dialog, so its answer has to be waiting before the click.
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Nº Série - Fabricação\"")))
        << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from maq_ecf")), 2);

    // The refused record is still open with its other fields typed, so only the missing serial
    // number is added. The text typed in lower case is expected in capitals.
    DigitarMaqECF(j, "DBEdit2", QStringLiteral("be0911ab12345"));
    Clicar(j, "tbGravar");
    // Contar returns the first value of the query, here the key itself and not a number of rows.
    EXPECT_EQ(Contar(QStringLiteral("select maq_ecf_id from maq_ecf where maq_ecf_fab = 'BE0911AB12345' and maq_ecf_mod = 'MP-2100 TH FI'"
                                    " and maq_ecf_cx = 'CX1' and maq_empparcod = 1")),
              43);

    // the search offers the printers by serial number
    QStringList oferecidos;
    // The callback receives the open search window, copies the second field of each row and then
    // picks the row for "ZZ". It writes to oferecidos by reference, so the list must live until
    // the click returns.
    resp.responderCom([&oferecidos](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        for (int i = 0; i < f->QueryLoc->quantidadeRegistros(); ++i) oferecidos << f->QueryLoc->valorNaPosicao(i, *f->QueryLoc->campo(1)).toString();
        EscolherNaPesquisa(QStringLiteral("ZZ"))(d);
    });
    Clicar(j, "tbBuscar");
    // The rows were created as ZZ0001, AA0002, BE0911AB12345, so this order can only come from
    // sorting.
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("AA0002"), QStringLiteral("BE0911AB12345"), QStringLiteral("ZZ0001")}));
    // ZZ0001 was the first row inserted after the sequence was set, hence 41.
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("maq_ecf_id")).inteiro(), 41);
    delete j;
}

} // namespace
