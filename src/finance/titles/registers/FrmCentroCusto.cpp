/*
 * Maintains a tree of cost centres stored in one table, where cc_pai_id points to the superior and
 * cc_nivel is derived from it. Saving goes from the window through GravarEmTransacao to the base
 * save, and ModeloCentroCusto::AntesGravar validates the superior, locks and checks the code and
 * sets the level. That transaction matters, because the lock on the code lasts only as long as it
 * does. Deletion relies on RecusaExclusaoCentroCusto in two places: the window shows its text as a
 * warning before asking for confirmation, and the model throws it as an exception.
 */
#include "finance/titles/registers/FrmCentroCusto.h"

#include "finance/titles/registers/GravacaoTransacao.h"
#include "finance/titles/registers/ListagensFinanceiras.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/VinculoCampo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/ParametrosSessao.h"

// The limit is applied to the superior, with a strict "<", which bounds the centre being saved as
// well. With nivelMaximo 3 a superior may be at level 0, 1 or 2, and since AntesGravar stores the
// superior's level plus one, the new centre ends at level 3 at most.
TDefinicaoCadastro DefinicaoCentrosCusto(int nivelMaximo)
{
    // the level is a number of the company's settings, never typed text
    const QString nivel = QString::number(nivelMaximo);
    // Used for display only, so it takes the code as its single parameter and has no ":1" to leave
    // the own centre out.
    const QString descreveSuperior = QStringLiteral("select cc_descricao from centro_custo where cc_id = :0 and cc_nivel < ") + nivel;
    // the lookup leaves the record's own centre out (":1", its cc_id; 0 for a new record)
    const QString outroCentro = QStringLiteral(" and cc_id <> coalesce(cast(:1 as integer), 0) and cc_nivel < ") + nivel;
    // The queries that include outroCentro need a second parameter, which atualizarControles
    // supplies through ParametrosAdicionais. Their coalesce turns a null into 0; without it "cc_id
    // <> null" would be true for no row and the lookup would come back empty.
    return {.objeto = QStringLiteral("FrmCentro_Custo"),
            .legenda = QStringLiteral("Manutenção de Centro de Custos"),
            .titulo = QStringLiteral("CENTRO DE CUSTOS [v25.06.03.02]"),
            .chaveMenu = QStringLiteral("frmcentro_custo"),
            .tabela = QStringLiteral("centro_custo"),
            .chaves = {QStringLiteral("cc_id")},
            .sequencia = QStringLiteral("seq_cc"),
            .campoDescricao = QStringLiteral("cc_descricao"),
            .textoEntidade = QStringLiteral("o Centro de Custo"),
            .sqlBusca = QStringLiteral("select cc_id,cc_codigo,cc_descricao,cc_nivel,cc_pai_id from centro_custo  where cc_descricao like :0 "
                                       "order by cc_codigo,cc_descricao "),
            .tituloListagem = QStringLiteral("Centro de Custos"),
            .sqlListagem = QStringLiteral("select cc_id,cc_codigo,cc_descricao,cc_nivel,cc_pai_id from centro_custo order by cc_codigo,cc_descricao"),
            .entradas = {{.controle = QStringLiteral("DBEditDescricao"), .rotulo = QStringLiteral("Descrição"), .campo = QStringLiteral("cc_descricao"),
                          .tamanho = 60, .obrigatorio = true},
                         {.controle = QStringLiteral("DBEditCodigo"), .rotulo = QStringLiteral("Código"), .campo = QStringLiteral("cc_codigo"), .tamanho = 30,
                          .obrigatorio = true},
                         {.controle = QStringLiteral("DBeditCCPaiCod"), .rotulo = QStringLiteral("Centro Custo Superior"), .campo = QStringLiteral("cc_pai_id"),
                          .tipo = TipoEntrada::Codigo, .tamanho = 9, .rotuloCampo = QStringLiteral("Centro Superior"),
                          .lookup = {.botao = QStringLiteral("bbCCPai"), .dica = QStringLiteral("Listagem de Centro de Custos Superiores"),
                                     .descricoes = {QStringLiteral("Edit_cc_pai_Des")},
                                     .sqlDescricao = QStringLiteral("select cc_descricao from centro_custo where cc_id = :0") + outroCentro,
                                     .sqlLista = QStringLiteral("select cc_id as Codigo,cc_descricao,cc_codigo as Descricao from centro_custo "
                                                                "where (cc_descricao like :0)") +
                                                 outroCentro + QStringLiteral(" order by cc_descricao"),
                                     .sqlExibicao = descreveSuperior}},
                         {.controle = QStringLiteral("DBEditNivel"), .rotulo = QStringLiteral("Nível"), .campo = QStringLiteral("cc_nivel"),
                          .tipo = TipoEntrada::Numero, .tamanho = 3},
                         {.controle = QStringLiteral("CheckAtivo"), .rotulo = QStringLiteral("Ativo"), .campo = QStringLiteral("cc_ativo"),
                          .tipo = TipoEntrada::Marcacao, .tamanho = 1, .inicial = QStringLiteral("S")}}};
}

// Runs the checks in order and returns at the first hit, so the user sees one reason at a time. A
// centre with both a cash movement and a child, for instance, is reported as used in cash
// movements, and the child is named only once the earlier uses are gone.
QString RecusaExclusaoCentroCusto(const QVariant &centro)
{
    // Each pair holds a query that finds one row using the centre and the message for it. Both are
    // narrow literals decoded with fromUtf8, which keeps the accents in the messages intact.
    const std::pair<const char *, const char *> usos[] = {
        {"select cxmv_cc_id from cxmv where cxmv_cc_id = :0 limit 1", "Exclusão Rejeitada. Centro de Custo está sendo utilizado em Movimentação de caixa!"},
        {"select cpr_cc_id from cpr where cpr_cc_id = :0 limit 1", "Exclusão Rejeitada. Centro de Custo está sendo utilizado em Contas a Pagar/Receber (CPR)!"},
        {"select doc_cc_id from doc where doc_cc_id = :0 limit 1", "Exclusão Rejeitada. Centro de Custo está sendo utilizado em Contas a Pagar/Receber (DOC)!"}};
    for (const auto &[sql, mensagem] : usos)
        if (ExisteRegistro(QString::fromUtf8(sql), centro)) return QString::fromUtf8(mensagem);
    // Kept out of the table above because the message carries the child's name. Ordering by cc_id
    // makes the choice stable: with children 12 and 15, it is always 12 that is named.
    if (ExisteRegistro(QStringLiteral("select cc_id from centro_custo where cc_pai_id = :0 limit 1"), centro)) {
        const QVariant filho = SelecionarValor(QStringLiteral("select cc_descricao from centro_custo where cc_pai_id = :0 order by cc_id limit 1"), centro);
        return QStringLiteral("Exclusão Rejeitada. Centro de Custo já é SUPERIOR do Centro de Custo ") + filho.toString() + QStringLiteral("!");
    }
    if (ExisteRegistro(QStringLiteral("select opnf_cc_id from opnf where opnf_cc_id =:0 limit 1"), centro))
        return QStringLiteral("Exclusão Rejeitada. Centro de Custo está sendo utilizada em Operações da Nota Fiscal!");
    return {};
}

// The order of steps counts: the superior is validated before its level is read, and the code is
// locked before it is looked up. A failure throws with the field concerned, so nothing later in
// the method runs.
void ModeloCentroCusto::AntesGravar(TDataSet &ds)
{
    TCampo &id = ds.campo(QStringLiteral("cc_id"));
    TCampo &pai = ds.campo(QStringLiteral("cc_pai_id"));
    // A null or 0 superior means a root centre. The test for 0 is needed because a record whose id
    // still reads as 0 would otherwise look like its own superior.
    if (!pai.nulo() && pai.inteiro() != 0 && pai.inteiro() == id.inteiro())
        throw TExcecaoDataSet(QStringLiteral("Código \"") + pai.rotulo() + QStringLiteral("\" inexistente!"), &pai);
    ModeloCadastroSimples::AntesGravar(ds);   // the superior exists below the maximum level
    // The advisory lock taken next is freed when the transaction ends, so it covers the lookup,
    // the post and the commit. It is keyed on a hash of the code: two different codes that share a
    // hash merely wait for each other, and the lookup still compares the real text.
    TCampo &codigo = ds.campo(QStringLiteral("cc_codigo"));
    // one saver of a code at a time: whoever comes second sees the first one's row
    SelecionarValor(QStringLiteral("select pg_advisory_xact_lock(hashtext('centro_custo.cc_codigo'), hashtext(:0))"), codigo.texto());
    // Leaving out the record's own cc_id lets a centre be saved again with its code unchanged.
    if (ExisteRegistro(QStringLiteral("select cc_id from centro_custo where cc_id <> :0 and cc_codigo = :1"), {id.inteiro(), codigo.texto()}))
        throw TExcecaoDataSet(QStringLiteral("Esse código de Centro de Custo já está sendo utilizado"), &codigo);
    // A root gets level 0 and any other centre one more than its superior: under a centre at level
    // 1 it gets 2. Whatever the field held before is overwritten.
    const int superior = pai.nulo() ? 0 : pai.inteiro();
    ds.campo(QStringLiteral("cc_nivel"))
        .definirValor(superior == 0 ? 0 : SelecionarValor(QStringLiteral("select cc_nivel from centro_custo where cc_id =:0"), superior).toInt() + 1);
}

// Repeats the window's check when the deletion reaches the dataset, so a use recorded while the
// confirmation was open is still found.
void ModeloCentroCusto::AntesExcluir(TDataSet &ds)
{
    const QString recusa = RecusaExclusaoCentroCusto(ds.campo(QStringLiteral("cc_id")).valor());
    if (!recusa.isEmpty()) throw Excecao(recusa);
}

TFrmCentro_Custo::TFrmCentro_Custo(QWidget *pai) : TFormCadastroSimples(DefinicaoCentrosCusto(NivelMaximoCentroCusto), pai)
{
    DefinirModeloCadastro<ModeloCentroCusto>();
    if (TVinculoCampo *v = VinculoDoControle(controle(QStringLiteral("DBEditNivel")))) v->definirSomenteLeitura(true);   // computed on save
    // A virtual call made while the base constructor runs cannot reach this class's override, so
    // the refresh is called here to give the lookup its parameter from the start.
    atualizarControles();
}

void TFrmCentro_Custo::atualizarControles()
{
    TFormCadastroSimples::atualizarControles();
    // the superior's lookup knows the record it serves: the centre never lists nor describes itself
    if (const TCampoCodigo *superior = campoCodigo(QStringLiteral("cc_pai_id")); superior && superior->lookup) {
        // Without an open record, or with a null id, the parameter becomes 0. When centre 7 is
        // current it becomes 7, and the list then omits centre 7. The value is replaced on each
        // refresh because the current record may have changed.
        const TCampo *id = QueryCadastro.ativo() && !QueryCadastro.vazio() ? QueryCadastro.localizarCampo(QStringLiteral("cc_id")) : nullptr;
        superior->lookup->ParametrosAdicionais = {id && !id->nulo() ? id->inteiro() : 0};
    }
}

void TFrmCentro_Custo::tbListagemClick() { ImprimirCentrosCusto(); }

// The base method is named explicitly inside the lambda; an unqualified call would come back to
// this override and recurse.
void TFrmCentro_Custo::tbGravarClick()
{
    GravarEmTransacao(this, QueryCadastro, [this] { TFormCadastroSimples::tbGravarClick(); });
}

// Checks the right, then that a record is open and not in edit, then its uses, and asks for
// confirmation only when all of these pass.
void TFrmCentro_Custo::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (!QueryCadastro.ativo() || QueryCadastro.vazio() || QueryCadastro.editando()) return;
    const QString recusa = RecusaExclusaoCentroCusto(QueryCadastro.campo(QStringLiteral("cc_id")).valor());
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    ConfirmarExcluirRegistro(&DsCadastro, descricaoExclusao(), definicao().textoEntidade);
}
