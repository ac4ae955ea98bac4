/*
 * Builds one registration window for different party roles from a TDefinicaoPapel, which supplies
 * the texts, queries, optional fields and role-specific controls. The constructor first lays out
 * the fields bound through Painel, then those bound to the role's own data, and finally sets up
 * deletion, search and listing. The last step hooks two EstadoCRUD1 callbacks: a state change
 * switches the controls for editing, and a record change reloads the descriptions. Descriptions
 * are read from DM, which CriarModulo creates, so they are skipped while DM is null.
 */
#include "registers/parties/FormPapel.h"

#include "framework/CompCtrl.h"
#include "framework/Descricoes.h"
#include "framework/EscolhaSimples.h"
#include "framework/PainelCadastro.h"
#include "framework/VinculoCampo.h"
#include "registers/parties/ControlesParceiro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>

namespace {
// The two columns come in the same order as the edits {EditCidade, EditUF} passed along with this
// query; keep both lists in step when adding a column.
const QString kDescricaoMunicipio = QStringLiteral("select mundes,munufsigla from mun where muncod=:0");
const QString kDescricaoCategoria = QStringLiteral("select crdes from cr where crcod=:0");
const QString kListaCategoria = QStringLiteral("select crcod,crdes from cr where crdes like :0 order by crdes");

// Day comes first and is padded to two digits, so 5 March shows as 05/03 followed by the
// four-digit year. The parent given here owns the editor.
QDateEdit *criarData(QWidget *pai, const QString &nome)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(nome);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}
} // namespace

// The base is initialised before m_definicao, so the menu key has to come from the parameter; the
// body can then use the member.
TFormPapel::TFormPapel(const TDefinicaoPapel &definicao, QWidget *pai)
    : TFormCRUDParceiroBase(definicao.chaveMenu, pai), m_definicao(definicao)
{
    setObjectName(m_definicao.nomeJanela);
    setWindowTitle(m_definicao.legenda);
    definirTitulo(m_definicao.titulo);
    definirTopicoAjuda(m_definicao.topicoAjuda);

    // Returns the control it binds, so creation and binding fit in one expression. The return type
    // is QWidget *, which is why callers holding a QLineEdit cast it back; the cast is valid
    // because novoEdit created that very type.
    auto vincular = [this](QWidget *controle, const QString &campo) {
        Painel->vincular(controle, campo);
        return controle;
    };
    // A limit of zero or less leaves Qt's default maximum length in place.
    auto novoEdit = [this](const QString &nome, int maximo) {
        auto *e = new QLineEdit(Painel);
        e->setObjectName(nome);
        if (maximo > 0) e->setMaxLength(maximo);
        return e;
    };

    DBEditParDes = Painel->adicionarCampo(QStringLiteral("DBEditParDes"), QStringLiteral("Nome"), QStringLiteral("pardes"), 80);
    TCompCtrl::Create(DBEditParDes)->MaiusculasSemAcento();
    // When the definition hides the trade name this edit is not created, so code that touches
    // DBEditParFan tests it first, as HabilitarEdicao does.
    if (m_definicao.mostraFantasia) {
        DBEditParFan = Painel->adicionarCampo(QStringLiteral("DBEditParFan"), QStringLiteral("Fantasia"), QStringLiteral("parfan"), 80);
        DBEditParFan->setToolTip(QStringLiteral("Igual ao nome"));
    }
    DBEditParCNPJCPF = Painel->adicionarCampo(QStringLiteral("DBEditParCNPJCPF"), m_definicao.rotuloDocumento, QStringLiteral("parcnpjcpf"), 18);
    LigarCampoDocumento(DBEditParCNPJCPF, m_definicao.documentoComLetras);

    DBEditParRua = Painel->adicionarCampo(QStringLiteral("DBEditParRua"), QStringLiteral("Endereço"), QStringLiteral("parrua"), 60);
    DBEditParBai = Painel->adicionarCampo(QStringLiteral("DBEditParBai"), QStringLiteral("Bairro"), QStringLiteral("parbai"), 60);
    TCompCtrl::Create(DBEditParRua)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditParBai)->MaiusculasSemAcento();

    // The button and the description edits are created before the code field because they are
    // handed to adicionarCampo as its companions.
    bbCidade = Painel->criarBotaoLista(QStringLiteral("bbCidade"), QStringLiteral("Listagem de Municípios"));
    EditCidade = Painel->criarDescricao(QStringLiteral("EditCidade"));
    EditUF = Painel->criarDescricao(QStringLiteral("EditUF"));
    EditUF->setMaximumWidth(40);
    DBEditParMunCod = Painel->adicionarCampo(QStringLiteral("DBEditParMunCod"), QStringLiteral("Município"), QStringLiteral("parmuncod"), 9,
                                             {bbCidade, EditCidade, EditUF});
    TCompCtrl::Create(DBEditParMunCod)->SomenteNumeros();
    VincularLookupCodigo(DBEditParMunCod, bbCidade, kDescricaoMunicipio, m_definicao.sqlListaMunicipio, {EditCidade, EditUF});

    DBEditParCEP = Painel->adicionarCampo(QStringLiteral("DBEditParCEP"), QStringLiteral("CEP"), QStringLiteral("parcep"), 10);
    TCompCtrl::Create(DBEditParCEP)->SomenteNumeros();

    // The number edit is made first, since the area code field takes it as a companion on the same
    // row. Each is still bound to its own column: parfone here, pardddfone below. Fax and mobile
    // repeat the pattern.
    DBEditParFone = static_cast<QLineEdit *>(vincular(novoEdit(QStringLiteral("DBEditParFone"), 15), QStringLiteral("parfone")));
    DBEditParDDDFone = Painel->adicionarCampo(QStringLiteral("DBEditParDDDFone"), QStringLiteral("DDD / Fone"), QStringLiteral("pardddfone"), 10,
                                              {DBEditParFone});
    DBEditParFax = static_cast<QLineEdit *>(vincular(novoEdit(QStringLiteral("DBEditParFax"), 15), QStringLiteral("parfax")));
    DBEditParDDDFax = Painel->adicionarCampo(QStringLiteral("DBEditParDDDFax"), QStringLiteral("DDD / Fax"), QStringLiteral("pardddfax"), 10,
                                             {DBEditParFax});
    DBEditParCel = static_cast<QLineEdit *>(vincular(novoEdit(QStringLiteral("DBEditParCel"), 15), QStringLiteral("parcel")));
    DBEditParDDDCel = Painel->adicionarCampo(QStringLiteral("DBEditParDDDCel"), QStringLiteral("DDD / Celular"), QStringLiteral("pardddcel"), 10,
                                             {DBEditParCel});
    for (QLineEdit *e : {DBEditParDDDFone, DBEditParFone, DBEditParDDDFax, DBEditParFax, DBEditParDDDCel, DBEditParCel})
        TCompCtrl::Create(e)->SomenteNumeros();

    DBEditParEmail = Painel->adicionarCampo(QStringLiteral("DBEditParEmail"), QStringLiteral("E-mail"), QStringLiteral("paremail"), 50);
    LigarEnderecoWeb(DBEditParEmail, QStringLiteral("E"));
    if (m_definicao.mostraWww) {
        DBEditParWWW = Painel->adicionarCampo(QStringLiteral("DBEditParWWW"), QStringLiteral("www"), QStringLiteral("parwww"), 50);
        LigarEnderecoWeb(DBEditParWWW, QStringLiteral("H"));
    }

    DBEditParRGOrg = static_cast<QLineEdit *>(vincular(novoEdit(QStringLiteral("DBEditParRGOrg"), 20), QStringLiteral("parrgorg")));
    DBEditParRGUF = static_cast<QLineEdit *>(vincular(novoEdit(QStringLiteral("DBEditParRGUF"), 2), QStringLiteral("parrguf")));
    DBEditParRGUF->setMaximumWidth(40);
    // The date editor stays a plain QWidget *, as vincular returns it, so no cast is needed here.
    DBEditParRGDEmi = vincular(criarData(Painel, QStringLiteral("DBEditParRGDEmi")), QStringLiteral("parrgdemi"));
    DBEditParRG = Painel->adicionarCampo(QStringLiteral("DBEditParRG"), QStringLiteral("R.G. / Órgão / UF / Emissão"), QStringLiteral("parrg"), 20,
                                         {DBEditParRGOrg, DBEditParRGUF, DBEditParRGDEmi});
    TCompCtrl::Create(DBEditParRGOrg)->MaiusculasSemAcento();
    TCompCtrl::Create(DBEditParRGUF)->MaiusculasSemAcento()->SomenteLetras();

    // The user sees Ativo or Inativo, while the item data holds the codes A and I. The combo
    // starts disabled and HabilitarEdicao opens it during insertion or alteration.
    DBComboSituacao = new QComboBox(Painel);
    DBComboSituacao->setObjectName(QStringLiteral("DBComboSituacao"));
    DBComboSituacao->addItem(QStringLiteral("Ativo"), QStringLiteral("A"));
    DBComboSituacao->addItem(QStringLiteral("Inativo"), QStringLiteral("I"));
    DBComboSituacao->setEnabled(false);
    Painel->adicionarLinha(QStringLiteral("Situação"), {vincular(DBComboSituacao, QStringLiteral("parsit"))});

    // An empty campoCategoria means the role has no category. Later code therefore tests bbCR and
    // DBEditCategoria before using them.
    if (!m_definicao.campoCategoria.isEmpty()) {
        bbCR = Painel->criarBotaoLista(QStringLiteral("bbCR"), QStringLiteral("Listagem de Categorias"));
        EditCR = Painel->criarDescricao(QStringLiteral("EditCR"));
        // Bound through adicionarCampoPapel rather than Painel, because the category belongs to
        // the role's row: CarregarDescricoes reads it back from QPapel, not QPar.
        DBEditCategoria = adicionarCampoPapel(QStringLiteral("DBEditCategoria"), QStringLiteral("Categoria"), m_definicao.campoCategoria, 9,
                                              {bbCR, EditCR});
        TCompCtrl::Create(DBEditCategoria)->SomenteNumeros();
        VincularLookupCodigo(DBEditCategoria, bbCR, kDescricaoCategoria, kListaCategoria, {EditCR});
    }

    for (const TCampoPapel &c : m_definicao.camposPapel) {
        QWidget *controle = nullptr;
        switch (c.tipo) {
        // The braces confine the local variable to this case; without them the jump to a later
        // label would cross its initialisation and not compile.
        case TTipoCampoPapel::Texto: {
            QLineEdit *e = adicionarCampoPapel(c.controle, c.rotulo, c.campo, c.tamanho);
            TCompCtrl::Create(e)->MaiusculasSemAcento();
            controle = e;
            break;
        }
        case TTipoCampoPapel::Data:
            controle = vincularPapel(criarData(Painel, c.controle), c.campo);
            Painel->adicionarLinha(c.rotulo, {controle});
            break;
        // The check box carries its own caption, so its row gets an empty label. It starts
        // disabled, and HabilitarEdicao later finds it by the name registered at the end of the
        // loop.
        case TTipoCampoPapel::Marcacao: {
            auto *ck = new QCheckBox(c.rotulo, Painel);
            ck->setObjectName(c.controle);
            ck->setEnabled(false);
            controle = vincularPapel(ck, c.campo);
            Painel->adicionarLinha(QString(), {controle});
            break;
        }
        }
        // The control name is the key, so names must be unique within a definition: a repeated one
        // would replace the earlier control in the map.
        m_controlesPapel[c.controle] = controle;
    }

    ConfigurarExclusao(QStringLiteral("pardes"), m_definicao.papel.nome);
    ConfigurarBusca(m_definicao.sqlBusca, QStringLiteral("pardes"));
    ConfigurarListagem(m_definicao.tituloListagem, m_definicao.sqlListagem);

    // Set after the controls exist, because HabilitarEdicao uses bbCidade and DBComboSituacao
    // without a null test. Insertion and alteration give true; any other state gives false.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { HabilitarEdicao(e == tetInsercao || e == tetAlteracao); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) { CarregarDescricoes(); };
}

// Keeps the same pointer it returns, giving this class typed access to QPar and QPapel.
TDataModuleParceiro *TFormPapel::CriarModulo()
{
    DM = new TDMPapel(this, m_definicao);
    return DM;
}

// Uses find rather than the index operator, so asking for an unknown name returns null and adds no
// entry to the map.
QWidget *TFormPapel::controlePapel(const QString &nome) const
{
    const auto it = m_controlesPapel.find(nome);
    return it == m_controlesPapel.end() ? nullptr : it->second;
}

void TFormPapel::CarregarDescricoes()
{
    if (!DM) return;
    // The value is read only from an open dataset that has a row; otherwise an invalid QVariant
    // goes to the lookup in place of a code. The order of the tests matters, as ativo is checked
    // before vazio and campo.
    const QVariant municipio = DM->QPar.ativo() && !DM->QPar.vazio() ? DM->QPar.campo(QStringLiteral("parmuncod")).valor() : QVariant();
    ::CarregarDescricoes(kDescricaoMunicipio, municipio, {EditCidade, EditUF});
    if (DBEditCategoria) {
        const QVariant categoria =
            DM->QPapel.ativo() && !DM->QPapel.vazio() ? DM->QPapel.campo(m_definicao.campoCategoria).valor() : QVariant();
        ::CarregarDescricoes(kDescricaoCategoria, categoria, {EditCR});
    }
}

// Called on every state change, so it must handle both directions: true opens the controls, false
// closes them again.
void TFormPapel::HabilitarEdicao(bool editando)
{
    bbCidade->setEnabled(editando);
    if (bbCR) bbCR->setEnabled(editando);
    DBComboSituacao->setEnabled(editando);
    // Of the role's own controls, just the check boxes are switched here. For a definition with
    // one Texto and one Marcacao, the loop passes over the first and toggles the second.
    for (const TCampoPapel &c : m_definicao.camposPapel)
        if (c.tipo == TTipoCampoPapel::Marcacao)
            if (QWidget *w = controlePapel(c.controle)) w->setEnabled(editando);
    // the trade name follows the name at every save
    if (DBEditParFan)
        if (TVinculoCampo *v = VinculoDoControle(DBEditParFan)) v->definirSomenteLeitura(true);
}
