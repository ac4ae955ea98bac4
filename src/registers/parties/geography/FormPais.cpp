/*
 * Builds the country window over TDMPais, with a lookup for the continent, and adds a check of its
 * own to deletion. The continent's name has two sources: the typed code looks it up directly in
 * cont, while a change of record looks it up through the country's key. Deletion passes the right,
 * the presence of a row and the use by partners before the base form takes over.
 */
#include "registers/parties/geography/FormPais.h"

#include "framework/input/CompCtrl.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/forms/Mensagem.h"
#include "framework/crud/PainelCadastro.h"

#include <QLineEdit>
#include <QToolButton>

namespace {
const QString kDescricaoContinente = QStringLiteral("select contdes from cont where contcod = :0");
}

TFormPais::TFormPais(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formpais"), pai)
{
    setObjectName(QStringLiteral("FormPais"));
    setWindowTitle(QStringLiteral("Manutenção de Países"));
    definirTitulo(QStringLiteral("Manutenção de País [v22.07.01.01]"));
    definirDica(QStringLiteral("tbListagem"), QStringLiteral("Listagem de Países"));

    // Created ahead of DBEditCont, which receives both as companions; null pointers would be
    // passed otherwise.
    bbCont = Painel->criarBotaoLista(QStringLiteral("bbCont"), QStringLiteral("Listagem de Continentes"));
    EditContDes = Painel->criarDescricao(QStringLiteral("EditContDes"));
    DBEdit1 = Painel->adicionarCampo(QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), QStringLiteral("paisdes"));
    DBEdit2 = Painel->adicionarCampo(QStringLiteral("DBEdit2"), QStringLiteral("População"), QStringLiteral("paispop"), 11);
    DBEdit4 = Painel->adicionarCampo(QStringLiteral("DBEdit4"), QStringLiteral("Moeda"), QStringLiteral("paismoe"));
    DBEditCont = Painel->adicionarCampo(QStringLiteral("DBEditCont"), QStringLiteral("Continente"), QStringLiteral("paiscontcod"), 11,
                                        {bbCont, EditContDes});
    DBEdit3 = Painel->adicionarCampo(QStringLiteral("DBEdit3"), QStringLiteral("Cód. I.B.G.E."), QStringLiteral("paiscodibge"), 5);
    TCompCtrl::Create(DBEdit1)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEdit4)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEdit2)->SomenteNumeros();
    TCompCtrl::Create(DBEdit3)->SomenteNumeros();
    TCompCtrl::Create(DBEditCont)->SomenteNumeros();
    VincularLookupCodigo(DBEditCont, bbCont, kDescricaoContinente,
                         QStringLiteral("select contcod, contdes from cont where contdes like :0 order by contdes"), {EditContDes});

    ConfigurarExclusao(QStringLiteral("paisdes"), QStringLiteral("o País"));
    ConfigurarBusca(QStringLiteral("select paiscod,paisdes from pais where paisdes like :0 order by paisdes"), QStringLiteral("paisdes"));
    ConfigurarListagem(QStringLiteral("Países"), QStringLiteral("select paiscod,paisdes from pais order by paisdes"));
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { bbCont->setEnabled(e == tetInsercao || e == tetAlteracao); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &ds) {
        // The parameter here is paiscod, not the continent's code. The inner join returns no row
        // for a country without a continent.
        CarregarDescricoes(QStringLiteral("Select contdes from cont      join pais on contcod = paiscontcod where paiscod=:0"),
                           ds.campo(QStringLiteral("paiscod")).valor(), {EditContDes});
    };
}

void TFormPais::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    TDataSet *ds = dataSet();
    // The key is read from the current row below, so a closed or empty query ends here.
    if (!ds || !ds->ativo() || ds->vazio()) return;
    // A single partner with this country is enough to stop; the module's own rule looks only at
    // states.
    if (::ExisteRegistro(QStringLiteral("select parpaiscod from par where parpaiscod = :0"), ds->campo(QStringLiteral("paiscod")).valor())) {
        MostrarMensagem(QStringLiteral("Não é possivel excluir um País que esta sendo usado em um PARCEIRO."), tmAdvertencia);
        return;
    }
    // The qualified name calls the base version; an unqualified call would enter this method again
    // without end.
    TFormCRUD::tbExcluirClick();
}
