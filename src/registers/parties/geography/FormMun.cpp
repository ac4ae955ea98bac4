/*
 * Builds the municipality window over TDMMun: three typed fields, a lookup of the state by its
 * letters, and the queries for search and listing. The state's name is fetched by the same query
 * whether the user types a code or moves to another record. Rules about required, repeated or used
 * municipalities stay in the module.
 */
#include "registers/parties/geography/FormMun.h"

#include "framework/input/CompCtrl.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/crud/PainelCadastro.h"

#include <QLineEdit>
#include <QToolButton>

namespace {
const QString kDescricaoUF = QStringLiteral("select ufdes as descricao from uf where ufsigla = :0");
}

TFormMun::TFormMun(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formmun"), pai)
{
    setObjectName(QStringLiteral("FormMun"));
    setWindowTitle(QStringLiteral("Manutenção de Municípios"));
    definirTitulo(QStringLiteral("Municípios"));
    definirDica(QStringLiteral("tbBuscar"), QStringLiteral("Busca o registro"));
    definirDica(QStringLiteral("tbListagem"), QStringLiteral("Listagem de Municípios"));

    // The button and the name box are created before DBEdit12 because they are passed to it as
    // companions on its row.
    bbUF = Painel->criarBotaoLista(QStringLiteral("bbUF"), QStringLiteral("Listagem de UFs"));
    EditUFDes = Painel->criarDescricao(QStringLiteral("EditUFDes"));
    DBEdit1 = Painel->adicionarCampo(QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), QStringLiteral("mundes"));
    DBEdit12 = Painel->adicionarCampo(QStringLiteral("DBEdit12"), QStringLiteral("UF"), QStringLiteral("munufsigla"), 2, {bbUF, EditUFDes});
    DBEdit13 = Painel->adicionarCampo(QStringLiteral("DBEdit13"), QStringLiteral("IBGE"), QStringLiteral("muncodibge"), 10);
    TCompCtrl::Create(DBEdit1)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEdit12)->MaiusculasSemAcento()->SomenteLetras();
    TCompCtrl::Create(DBEdit13)->SomenteNumeros();
    VincularLookupCodigo(DBEdit12, bbUF, kDescricaoUF, QStringLiteral("select ufsigla, ufdes as descricao from uf where ufdes like :0 order by ufdes"),
                         {EditUFDes});

    ConfigurarExclusao(QStringLiteral("mundes"), QStringLiteral("o Município"));
    ConfigurarBusca(QStringLiteral("select muncod,mundes,munufsigla,muncodibge from mun where mundes like :0 order by mundes"),
                    QStringLiteral("mundes"));
    ConfigurarListagem(QStringLiteral("Municípios"), QStringLiteral("select muncod,mundes,munufsigla from mun order by mundes"));
    // The list button follows the two editing states; in the others it stays off.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { bbUF->setEnabled(e == tetInsercao || e == tetAlteracao); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &ds) {
        // Trimmed because the query compares ufsigla by equality, where stray blanks around the
        // code could miss the row.
        CarregarDescricoes(kDescricaoUF, ds.campo(QStringLiteral("munufsigla")).texto().trimmed(), {EditUFDes});
    };
}

