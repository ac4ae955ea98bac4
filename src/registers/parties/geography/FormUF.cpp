/*
 * Builds the state window over TDMUF and handles the message ufmen, which is read and written by
 * its own SQL instead of the module's query. CriarDataSource ties the memo to the key ufsigla,
 * each change of record loads the message, and tbGravarClick writes the state and then the message
 * in one transaction. The country lookups leave out Brazil, in step with the module's refusal of
 * new Brazilian states.
 */
#include "registers/parties/geography/FormUF.h"

#include "framework/input/CompCtrl.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/db/ControleTransacao.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/data/MemoCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"
#include "registers/parties/geography/DMPais.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {
// arg replaces only %1, giving paiscod <> 1058, and leaves :0 to be bound. Typing 1058 therefore
// finds no name, and the list below does not offer it.
const QString kPais = QStringLiteral("select paisdes from pais where (paiscod = :0) and (paiscod <> %1)").arg(PaisBrasil);
const QString kListaPais = QStringLiteral("select paiscod,paisdes from pais where (paisdes like :0) and (paiscod <> %1) order by paisdes").arg(PaisBrasil);
const QString kRegiao = QStringLiteral("select tufregdes as Descricao from tufreg where tufregcod = :0");
}

TFormUF::TFormUF(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formuf"), pai)
{
    setObjectName(QStringLiteral("FormUF"));
    setWindowTitle(QStringLiteral("Manutenção de Estados"));
    definirTitulo(QStringLiteral("Estados"));

    // Buttons and name boxes come first, since DBEditPais and DBEditTUFReg take them as companions
    // on their rows.
    bbPais = Painel->criarBotaoLista(QStringLiteral("bbPais"), QStringLiteral("Listagem de Países"));
    EditPaisDes = Painel->criarDescricao(QStringLiteral("EditPaisDes"));
    bbTUFReg = Painel->criarBotaoLista(QStringLiteral("bbTUFReg"), QStringLiteral("Listagem de Regiões"));
    EditTUFRegDes = Painel->criarDescricao(QStringLiteral("EditTUFRegDes"));
    DBEditSigla = Painel->adicionarCampo(QStringLiteral("DBEditSigla"), QStringLiteral("UF"), QStringLiteral("ufsigla"), 2);
    DBEditIBGE = Painel->adicionarCampo(QStringLiteral("DBEditIBGE"), QStringLiteral("Cód. I.B.G.E."), QStringLiteral("ufcodibge"), 2);
    DBEditDes = Painel->adicionarCampo(QStringLiteral("DBEditDes"), QStringLiteral("Descrição"), QStringLiteral("ufdes"));
    DBEditIE = Painel->adicionarCampo(QStringLiteral("DBEditIE"), QStringLiteral("Inscrição Estadual"), QStringLiteral("ufie"));
    DBEditConv = Painel->adicionarCampo(QStringLiteral("DBEditConv"), QStringLiteral("Convênio"), QStringLiteral("ufconv"));
    DBEditPais = Painel->adicionarCampo(QStringLiteral("DBEditPais"), QStringLiteral("País"), QStringLiteral("ufpaiscod"), 4, {bbPais, EditPaisDes});
    DBEditTUFReg = Painel->adicionarCampo(QStringLiteral("DBEditTUFReg"), QStringLiteral("Região"), QStringLiteral("uftufregcod"), 4,
                                          {bbTUFReg, EditTUFRegDes});
    MemoMensagem = new QPlainTextEdit(Painel);
    MemoMensagem->setObjectName(QStringLiteral("MemoMensagem"));
    MemoMensagem->setReadOnly(true);
    Painel->adicionarLinha(QStringLiteral("Mensagem"), {MemoMensagem});

    TCompCtrl::Create(DBEditSigla)->SomenteLetras()->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditIBGE)->SomenteNumeros();
    TCompCtrl::Create(DBEditDes)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditIE)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditConv)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditPais)->SomenteNumeros();
    TCompCtrl::Create(DBEditTUFReg)->SomenteNumeros();
    // No letter rule is chained here, unlike the fields above.
    TCompCtrl::Create(MemoMensagem);
    VincularLookupCodigo(DBEditPais, bbPais, kPais, kListaPais, {EditPaisDes});
    VincularLookupCodigo(DBEditTUFReg, bbTUFReg, kRegiao,
                         QStringLiteral("select tufregcod, tufregdes as Descricao from tufreg where tufregdes like :0 order by tufregdes"),
                         {EditTUFRegDes});

    ConfigurarExclusao(QStringLiteral("ufdes"), QStringLiteral("o Estado"));
    ConfigurarBusca(QStringLiteral("select ufsigla,ufdes from uf where ufdes like :0 order by ufdes"), QStringLiteral("ufdes"));
    ConfigurarListagem(QStringLiteral("Estados"), QStringLiteral("select ufsigla,ufdes from uf order by ufdes"));
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) {
        const bool editando = e == tetInsercao || e == tetAlteracao;
        // The memo is no field of the query, so it is locked and unlocked here along with the
        // buttons.
        MemoMensagem->setReadOnly(!editando);
        bbPais->setEnabled(editando);
        bbTUFReg->setEnabled(editando);
    };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &ds) {
        // m_mensagem exists only after CriarDataSource has run; a change of record before that has
        // no message to load.
        if (m_mensagem) m_mensagem->Carregar();
        // Brazil is not excluded here, so existing Brazilian states show their country. The left
        // joins keep the row when country or region is empty.
        CarregarDescricoes(QStringLiteral("select paisdes, tufregdes from uf left join pais on paiscod = ufpaiscod"
                                          " left join tufreg on tufregcod = uftufregcod where ufsigla = :0"),
                           ds.campo(QStringLiteral("ufsigla")).texto(), {EditPaisDes, EditTUFRegDes});
    };
}

// Placed where MemoCRUD.h is included: the unique_ptr m_mensagem needs the complete type TMemoCRUD
// to delete it.
TFormUF::~TFormUF() = default;

TFonteDados *TFormUF::CriarDataSource()
{
    TFonteDados *fonte = TFormCRUDModulo::CriarDataSource();
    // The key is :0 in the select but :1 in the update, where :0 is the text. MemoMensagem must
    // already exist at this point.
    m_mensagem = std::make_unique<TMemoCRUD>(MemoMensagem, &DM->QUF.definirCampo(QStringLiteral("ufsigla")),
                                             QStringLiteral("Select ufmen from uf where ufsigla = :0"),
                                             QStringLiteral("update uf set ufmen = :0 where ufsigla = :1"));
    return fonte;
}

void TFormUF::tbGravarClick()
{
    if (!exigirDireito(TDireito::Gravar)) return;
    // saving refreshes the window, which reads the message again: keep what was typed
    const QString texto = MemoMensagem->toPlainText();
    ExecutarGravacao([&] {
        // One transaction for both writes, so a failing message does not leave the state saved
        // without it.
        TControleTransacao::Executar(this, [&] {
            // The state goes first: for a new one, the update of ufmen would match no row until
            // the insert is done.
            controle()->Gravar();
            MemoMensagem->setPlainText(texto);
            m_mensagem->Gravar();
        });
    });
}
