// The tax group window: codes from seq_gt, modalities stored as their NF-e codes, "Duplicar"
// keeping the source's settings, and every use of a group keeping it from being deleted.
#include "registers/parties/CadastroTeste.h"

#include "framework/data/DataSet.h"
#include "registers/products/fiscal/FormGT.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Exercises the tax group window by creating, copying, altering and deleting groups, and confirms
// each result in the gt table. The first test carries one group through a save, a copy and a
// refused change, so its steps depend on their order. The second gives each group a single kind of
// use and expects the delete to be refused with the name of that use, then deletes a group that
// has none.
class GrupoTributacaoTest : public CadastroTeste {};

// Selects an item as a user would: setCurrentIndex alone does not emit Qt's activated signal, so
// it is emitted here for the window's handler.
void Escolher(QComboBox *c, int indice)
{
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

TEST_F(GrupoTributacaoTest, NovoGrupoModalidadesECopia)
{
    ExecutarComando(QStringLiteral("insert into cfop (cfopcod, cfopdes, cfopnat) values (5405, 'VENDA COM ST', 'S'), (1102, 'COMPRA', 'E')"));
    // Reads the next code without consuming it. A sequence already used gives last_value + 1, so
    // 12 means 13; one never called hands out last_value itself, so a new sequence at 1 means 1.
    const int proximo = Contar(QStringLiteral("select case when is_called then last_value + 1 else last_value end from seq_gt"));
    auto *j = abrir<TFormGT>();
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->ComboModBCST->currentIndex(), 0);
    j->DBEditDes->setFocus();
    Digitar(j->DBEditDes, QStringLiteral("st com mva"));
    Escolher(j->ComboModBC, 3);
    Escolher(j->ComboModBCST, 4);
    EXPECT_EQ(j->ComboModBCST->currentText(), QStringLiteral("4 - Margem Valor Agregado (%);"));
    j->CFOP.codigo->setFocus();
    Digitar(j->CFOP.codigo, QStringLiteral("5405"));
    j->DBEditDes->setFocus();   // leaving the code describes it
    EXPECT_EQ(j->CFOP.descricoes[0]->text(), QStringLiteral("VENDA COM ST"));
    Clicar(j, "tbGravar");
    // An assertion, because the code read next and the copy's checks rest on this row. The
    // non-contributor modality was never chosen and must be stored as 0.
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from gt where gtdes = 'ST COM MVA' and gtmodalidbcicms = 3 and gtstmodalidbcicms = 4 "
                                    "and gtncontribmodalidbcicms = 0 and gtisento = 'N' and gtcfopcod = 5405")),
              1)
        << resp.ultimoTexto().toStdString();
    const int codigo = Contar(QStringLiteral("select gtcod from gt where gtdes = 'ST COM MVA'"));
    // At least the predicted code instead of exactly that one, so a number skipped by the sequence
    // does not fail the test.
    EXPECT_GE(codigo, proximo) << "the code comes from seq_gt";

    // a copy: a new code, the name followed by " - COPIA", the same modalities
    Clicar(j, "tbCopiar");
    EXPECT_EQ(j->DBEditDes->text(), QStringLiteral("ST COM MVA - COPIA"));
    EXPECT_EQ(j->ComboModBCST->currentIndex(), 4);
    EXPECT_EQ(j->CFOP.descricoes[0]->text(), QStringLiteral("VENDA COM ST"));
    Clicar(j, "tbGravar");
    // gtcod > :0 shows that the copy got a later code of its own and did not overwrite its source.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from gt where gtdes = 'ST COM MVA - COPIA' and gtcod > :0 and gtmodalidbcicms = 3 "
                                    "and gtstmodalidbcicms = 4 and gtcfopcod = 5405"),
                     codigo),
              1)
        << resp.ultimoTexto().toStdString();

    // an entry CFOP is no CFOP of a group
    Clicar(j, "tbAlterar");
    // Set in the field directly, so the check at saving has to find it. 1102 exists in cfop with
    // nature 'E', so it is refused for its nature.
    j->DM->QueryGT.campo(QStringLiteral("gtcfopcod")).definirValor(1102);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código \"CFOP\" inexistente!"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from gt where gtcfopcod = 1102")), 0);
    // The refused change is still pending, so the reply for closing the window is queued first.
    resp.responder(QStringLiteral("Não"));
    j->close();
}

TEST_F(GrupoTributacaoTest, GrupoEmUsoNaoEExcluido)
{
    // %1 takes the place named in each case: group 801 ends in "sendo utilizado em Produto!".
    const char *usado = "Exclusão Rejeitada. Grupo de Tributação está sendo utilizado em %1!";
    struct Caso {
        int grupo;
        const char *uso;
        const char *onde;
    };
    // Each case has its own group and one statement that uses it, so the message can only come
    // from that use.
    const Caso casos[] = {
        {801, "insert into trib (tribgtcod) values (801)", "Produto"},
        {802, "insert into opnf (opnfcod, opnfdes, opnfgtcodi) values (8802, 'SO A OPERACAO', 802)", "Operações da Nota Fiscal"},
        {803, "insert into tribpro (tribprogtcod) values (803)", "Tributação por Produto"},
        {804, "insert into estgt (estgtestempparcod, estgtestprocod, estgtufsiglaorig, estgtufsigladest, estgtgtcod) values (1, 1, 'SP', 'RJ', 804)",
         "Grupos de Tributações Especiais"},
        {805, "insert into ben_trib (ben_trib_pro_id, ben_trib_ben_id, ben_trib_gtinter) values (1, 1, 805)", "Benefícios Fiscais do Produto"},
        {806, "insert into est (estempparcod, estprocod, estgtcodecf) values (1, 8806, 806)", "Estoque de Produto"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.onde);
        // Clears the messages of the previous pass, so that the count below covers this delete
        // alone.
        resp.limpar();
        ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes) values (:0, 'EM USO')"), c.grupo);
        ExecutarComando(QString::fromUtf8(c.uso));
        auto *j = abrir<TFormGT>();
        MostrarRegistro(j, c.grupo);
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbExcluir");
        // Exactly one message means that the refusal came without a confirmation question before
        // it.
        ASSERT_EQ(resp.textos().size(), 1);
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(usado).arg(QString::fromUtf8(c.onde)))) << resp.ultimoTexto().toStdString();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from gt where gtcod = :0"), c.grupo), 1);
        delete j;
    }
    // a group nothing uses goes after the question
    ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes) values (807, 'LIVRE')"));
    auto *j = abrir<TFormGT>();
    MostrarRegistro(j, 807);
    // Only the texts of this delete may count: the check below looks for the question that names
    // the group.
    resp.limpar();
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("o Grupo de Tributação"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from gt where gtcod = 807")), 0);
    delete j;
}

} // namespace
