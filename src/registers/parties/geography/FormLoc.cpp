/*
 * Builds the locality window over TDMLocalidade and connects four codes (municipality, square,
 * route, price book) to their lookup lists and description boxes. Moving to another record reloads
 * the descriptions, and each change of state or record refreshes the buttons through
 * atualizarBotoes. Saving and copying run inside ExecutarGravacao; saving also turns the
 * database's unique-key error into the same message the module gives for a taken position.
 */
#include "registers/parties/geography/FormLoc.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/input/CompCtrl.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/search/Descricoes.h"
#include "framework/crud/DuplicacaoRegistro.h"
#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"

#include <QLineEdit>
#include <QToolButton>

namespace {
// The five columns are matched by position with the boxes listed in aoMudarDeRegistro: pracdes
// goes to Prac, mundes and munufsigla to the two boxes of Cidade, then lpdes and rotades. Change
// both together. With subselects, a code that has no parent row gives a null column and the
// locality's row is still returned.
const QString kDescricoes = QStringLiteral(
    "Select (select pracdes from prac where praccod=locpraccod) as pracdes,(select mundes from mun where muncod=locmuncod) as mundes,"
    "(select munufsigla from mun where muncod=locmuncod) as munufsigla,(select lpdes from lp where lpcod=loclpcod) as lpdes,"
    "(select rotades from rota where rotacod=locrotacod) From loc where loccod = :0");
}

TFormLoc::TFormLoc(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formloc"), pai)
{
    setObjectName(QStringLiteral("FormLoc"));
    // a copy is a new record
    protegerAcao(BotaoBarra(this, QStringLiteral("tbCopiar")), TDireito::Incluir);
    setWindowTitle(QStringLiteral("Manutenção de Localidades"));
    definirTitulo(QStringLiteral("LOCALIDADES"));
    definirDica(QStringLiteral("tbListagem"), QStringLiteral("Listagem de Localidades"));

    DBEditDes = Painel->adicionarCampo(QStringLiteral("DBEditDes"), QStringLiteral("Descrição"), QStringLiteral("locdes"), 40);
    // The only code here with two descriptions: mundes fills EditMunDes and munufsigla fills
    // EditUF, in the order of the columns of sqlDescricao.
    Cidade = AdicionarCampoCodigo(Painel, QStringLiteral("DBEditMun"), QStringLiteral("Município"), QStringLiteral("locmuncod"), 9,
                                  {.botao = "bbCidade",
                                   .dica = "Listagem de Municípios",
                                   .descricoes = {"EditMunDes", "EditUF"},
                                   .sqlDescricao = "select mundes,munufsigla from mun where muncod=:0;",
                                   .sqlLista = "select muncod,mundes,munufsigla from mun where mundes like :0 order by mundes"});
    Prac = AdicionarCampoCodigo(Painel, QStringLiteral("DBEditPrac"), QStringLiteral("Praça"), QStringLiteral("locpraccod"), 6,
                                {.botao = "bbPrac",
                                 .dica = "Listagem de Praças",
                                 .descricoes = {"EditPracDes"},
                                 .sqlDescricao = "select pracdes from prac where praccod = :0",
                                 .sqlLista = "select praccod,pracdes from prac where pracdes like :0 order by pracdes"});
    Rota = AdicionarCampoCodigo(Painel, QStringLiteral("DBEditRota"), QStringLiteral("Rota"), QStringLiteral("locrotacod"), 6,
                                {.botao = "bbRota",
                                 .dica = "Listagem de Rotas",
                                 .descricoes = {"EditRotaDes"},
                                 .sqlDescricao = "select rotades from rota where rotacod=:0;",
                                 .sqlLista = "select rotacod,rotades from rota where rotades like :0 order by rotades"});
    LP = AdicionarCampoCodigo(Painel, QStringLiteral("DBEditLP"), QStringLiteral("Livro de Preços"), QStringLiteral("loclpcod"), 6,
                              {.botao = "bbLP",
                               .dica = "Listagem de Livros de Preços",
                               .descricoes = {"EditLPDes"},
                               .sqlDescricao = "select lpdes from lp where lpcod=:0;",
                               .sqlLista = "select lpcod,lpdes from lp where lpdes like :0 order by lpdes"});
    DBEditSeq = Painel->adicionarCampo(QStringLiteral("DBEditSeq"), QStringLiteral("Sequência"), QStringLiteral("locseq"), 3);
    DBEditDist = Painel->adicionarCampo(QStringLiteral("DBEditDist"), QStringLiteral("Distância(km)"), QStringLiteral("locdist"), 5);
    TCompCtrl::Create(DBEditDes)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditSeq)->SomenteNumeros();
    TCompCtrl::Create(DBEditDist)->SomenteValorDecimal();

    ConfigurarExclusao(QStringLiteral("locdes"), QStringLiteral("a Localidade"));
    ConfigurarBusca(QStringLiteral("select loccod,locdes from loc where locdes like :0 order by locdes"), QStringLiteral("locdes"));
    ConfigurarListagem(QStringLiteral("Localidades"), QStringLiteral("select loccod,locdes from loc order by locdes"));
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { atualizarBotoes(); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &ds) {
        CarregarDescricoes(kDescricoes, ds.campo(QStringLiteral("loccod")).valor(),
                           {Prac.descricoes[0], Cidade.descricoes[0], Cidade.descricoes[1], LP.descricoes[0], Rota.descricoes[0]});
        atualizarBotoes();
    };
}

void TFormLoc::atualizarBotoes()
{
    TDataSet *ds = dataSet();
    const bool editando = ds && ds->editando();
    // The lookup buttons choose codes for the record, so they work only while it is being edited.
    for (const TCampoCodigo *c : {&Cidade, &Prac, &Rota, &LP}) c->botao->setEnabled(editando);
    // Copying needs a stored row to start from: an open, non-empty query with no edit pending.
    // tbCopiarClick tests the same conditions again.
    HabilitarBotao(this, QStringLiteral("tbCopiar"), ds && ds->ativo() && !editando && !ds->vazio());
}

void TFormLoc::tbGravarClick()
{
    if (!exigirDireito(TDireito::Gravar)) return;
    ExecutarGravacao([this] {
        try {
            // VerificarSequencia can find the position free and another workstation can still take
            // it before the write. The database then rejects the row with SQLSTATE 23505, the code
            // of a unique violation; any other database error is passed on unchanged.
            controle()->Gravar();
        } catch (const ErroBanco &e) {
            // the only key users choose is the position on the route (unique per route)
            if (e.sqlstate() != QLatin1String("23505")) throw;
            TDataSet &q = DM->QueryLoc;
            if (!q.editando()) q.editar();   // the row is still pending: the user changes the position and saves again
            // Naming locseq in the exception gives the same message and field as the module's own
            // check.
            throw TExcecaoDataSet(QStringLiteral("Sequência já existente."), &q.campo(QStringLiteral("locseq")));
        }
    });
}

void TFormLoc::tbCopiarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    TDataSet *ds = dataSet();
    if (!ds || !ds->ativo() || ds->vazio() || ds->editando()) return;
    // Read before DuplicarRegistro, which leaves the query on the new record, where loccod no
    // longer identifies the source.
    const QVariant codigo = ds->campo(QStringLiteral("loccod")).valor();
    ExecutarGravacao([&] {
        DuplicarRegistro(FonteDados,
                         {Prac.descricoes[0], Cidade.descricoes[0], Cidade.descricoes[1], LP.descricoes[0], Rota.descricoes[0]},
                         DM->SQLOriginal, codigo);   // the description is its second column
        // The zero also matters to VerificarSequencia. If locality 12 at position 3 of route 5 is
        // copied with its position, loccod <> 0 finds 12 and the save is refused until the
        // position changes; a key left at 12 would exclude that row and miss the clash.
        ds->campo(QStringLiteral("loccod")).definirValor(0);   // a new locality, not the copied one
    });
}
