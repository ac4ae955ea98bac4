/*
 * Checks both forms of ConverterReferenciaCodigo, which replace a typed product reference with the
 * product's code, one in a QLineEdit and the other in a dataset field. The supplier and company
 * arguments decide which references count, with supplier 0 meaning the product's own. Text that
 * matches no reference may still stand as a product code; failing that, the user is warned and the
 * input is emptied.
 */
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/business/ReferenciaProduto.h"
#include "support/ProdutosEmbalagens.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>

namespace {

class ReferenciaProdutoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        CriarProdutosEmbalagens();
        RespondedorDialogos::instancia().limpar();
    }
};

// Compared with endsWith, so what the dialog puts before the message does not matter.
const QString Aviso = QStringLiteral("Refência não cadastrada.");

TEST_F(ReferenciaProdutoTest, EditTrocaReferenciaPeloCodigoOuAvisaELimpa)
{
    // depois is the text expected in the edit afterwards. F-100 of supplier 50 becomes 101 in
    // company 1, but in company 2 the same input finds nothing, warns and is cleared. Empty input
    // stays empty without a warning.
    struct Caso {
        const char *texto;
        int fornecedor;
        int empresa;
        const char *depois;
        bool avisa;
    } casos[] = {
        {"REF-B", 0, 1, "200", false},          // the product's own reference
        {"F-100", 50, 1, "101", false},         // in the supplier's first list
        {"REF-B", 60, 1, "200", false},         // in the supplier's other list
        {"REF-B", 50, 1, "", true},             // a reference of a product the supplier does not sell
        {"F-100", 50, 2, "", true},             // the supplier's list of another company
        {"123", 0, 1, "123", false},            // no such reference, but a product code
        {"ABC", 0, 1, "", true},
        {"0", 0, 1, "", true},
        {"REF-A' or '1'='1", 0, 1, "", true},   // typed text is only ever a value
        {"", 0, 1, "", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        RespondedorDialogos::instancia().limpar();
        // An answer is queued only where a warning is due; in the other cases a dialog would show
        // up in the counts below.
        if (c.avisa) RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        QLineEdit edit(QString::fromUtf8(c.texto));
        ConverterReferenciaCodigo(&edit, c.fornecedor, c.empresa);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.depois));
        EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), c.avisa ? 1 : 0);
        if (c.avisa) {
            EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(Aviso));
        }
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    }
}

TEST_F(ReferenciaProdutoTest, CampoRecebeOCodigo)
{
    // A select without a table is enough to get a writable text field; the dataset is put into
    // edit mode before the conversion writes to it.
    TDataSet ds(QStringLiteral("select cast(:0 as varchar(20)) as produto"));
    ds.definirParametro(0, QStringLiteral("REF-B"));
    ds.abrir();
    ds.editar();
    ConverterReferenciaCodigo(ds.campo(QStringLiteral("produto")), 0, 1);
    EXPECT_EQ(ds.campo(QStringLiteral("produto")).texto(), QStringLiteral("200"));

    // "NADA" is neither a reference nor a product code. The field then becomes null, where the
    // edit version leaves an empty text.
    ds.campo(QStringLiteral("produto")).definirTexto(QStringLiteral("NADA"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    ConverterReferenciaCodigo(ds.campo(QStringLiteral("produto")), 0, 1);
    EXPECT_TRUE(ds.campo(QStringLiteral("produto")).nulo());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(Aviso));
}

} // namespace
