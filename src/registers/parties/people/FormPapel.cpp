/*
 * Builds a complete register window from a TDefinicaoPapel and keeps its controls in step with the
 * screen state and the current record. The constructor lays out the party's rows, then the
 * optional category, then the role's own columns, and finally sets up delete, search and listing.
 * After that two callbacks of EstadoCRUD1 drive the window: a state change goes to HabilitarEdicao
 * and a record change to CarregarDescricoes. Party columns come from DM->QPar and role columns
 * from DM->QPapel.
 */
#include "registers/parties/people/FormPapel.h"

#include "framework/input/CompCtrl.h"
#include "framework/search/Descricoes.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/input/VinculoCampo.h"
#include "registers/parties/party/ControlesParceiro.h"
#include "registers/parties/party/LinhasParceiro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>

namespace {
// The column order matters: mundes fills EditCidade and munufsigla fills EditUF, as the target
// lists are written in that order.
const QString kDescricaoMunicipio = QStringLiteral("select mundes,munufsigla from mun where muncod=:0");
const QString kDescricaoCategoria = QStringLiteral("select crdes from cr where crcod=:0");
const QString kListaCategoria = QStringLiteral("select crcod,crdes from cr where crdes like :0 order by crdes");

} // namespace

// The definition is copied into m_definicao because the registers pass a temporary, while the
// callbacks and CriarModulo need it later. The base class is initialised before that copy exists,
// so it reads the parameter.
TFormPapel::TFormPapel(const TDefinicaoPapel &definicao, QWidget *pai)
    : TFormCRUDParceiroBase(definicao.chaveMenu, pai), m_definicao(definicao)
{
    setObjectName(m_definicao.nomeJanela);
    setWindowTitle(m_definicao.legenda);
    definirTitulo(m_definicao.titulo);
    definirTopicoAjuda(m_definicao.topicoAjuda);


    DBEditParDes = Painel->adicionarCampo(QStringLiteral("DBEditParDes"), QStringLiteral("Nome"), QStringLiteral("pardes"), 80);
    TCompCtrl::Create(DBEditParDes)->MaiusculasSemAcento();
    if (m_definicao.mostraFantasia) {
        DBEditParFan = Painel->adicionarCampo(QStringLiteral("DBEditParFan"), QStringLiteral("Fantasia"), QStringLiteral("parfan"), 80);
        DBEditParFan->setToolTip(QStringLiteral("Igual ao nome"));
    }
    DBEditParCNPJCPF = Painel->adicionarCampo(QStringLiteral("DBEditParCNPJCPF"), m_definicao.rotuloDocumento, QStringLiteral("parcnpjcpf"), 18);
    LigarCampoDocumento(DBEditParCNPJCPF, m_definicao.documentoComLetras);

    // The shared helper creates the address rows and returns their controls; the members below are
    // only shortcuts to them. DBEditParWWW depends on mostraWww.
    const TLinhasEndereco endereco = AdicionarLinhasEndereco(Painel, true, m_definicao.mostraWww);
    DBEditParRua = endereco.Rua;
    DBEditParBai = endereco.Bairro;
    DBEditParMunCod = endereco.MunCod;
    bbCidade = endereco.bbCidade;
    EditCidade = endereco.Cidade;
    EditUF = endereco.UF;
    DBEditParCEP = endereco.CEP;
    DBEditParDDDFone = endereco.DDDFone;
    DBEditParFone = endereco.Fone;
    DBEditParDDDFax = endereco.DDDFax;
    DBEditParFax = endereco.Fax;
    DBEditParDDDCel = endereco.DDDCel;
    DBEditParCel = endereco.Cel;
    DBEditParEmail = endereco.Email;
    DBEditParWWW = endereco.WWW;
    VincularLookupCodigo(DBEditParMunCod, bbCidade, kDescricaoMunicipio, m_definicao.sqlListaMunicipio, {EditCidade, EditUF});

    const TLinhasRG rg = AdicionarLinhasRG(Painel);
    DBEditParRG = rg.RG;
    DBEditParRGOrg = rg.Orgao;
    DBEditParRGUF = rg.UF;
    DBEditParRGDEmi = rg.Emissao;

    DBComboSituacao = new QComboBox(Painel);
    DBComboSituacao->setObjectName(QStringLiteral("DBComboSituacao"));
    DBComboSituacao->addItem(QStringLiteral("Ativo"), QStringLiteral("A"));
    DBComboSituacao->addItem(QStringLiteral("Inativo"), QStringLiteral("I"));
    // Starts disabled, as do the check boxes below; HabilitarEdicao opens them when an insert or a
    // change begins.
    DBComboSituacao->setEnabled(false);
    Painel->adicionarLinha(QStringLiteral("Situação"), {Painel->vincular(DBComboSituacao, QStringLiteral("parsit"))});

    // Without a category column bbCR, EditCR and DBEditCategoria stay null, so code that uses them
    // has to test first.
    if (!m_definicao.campoCategoria.isEmpty()) {
        bbCR = Painel->criarBotaoLista(QStringLiteral("bbCR"), QStringLiteral("Listagem de Categorias"));
        EditCR = Painel->criarDescricao(QStringLiteral("EditCR"));
        DBEditCategoria = adicionarCampoPapel(QStringLiteral("DBEditCategoria"), QStringLiteral("Categoria"), m_definicao.campoCategoria, 9,
                                              {bbCR, EditCR});
        TCompCtrl::Create(DBEditCategoria)->SomenteNumeros();
        VincularLookupCodigo(DBEditCategoria, bbCR, kDescricaoCategoria, kListaCategoria, {EditCR});
    }

    // Each declared column becomes one row, in the order of the list. For example, motcnhcat is
    // Texto with size 2 and becomes an upper-case line edit, while motbloqauto is Marcacao and
    // becomes a check box.
    for (const TCampoPapel &c : m_definicao.camposPapel) {
        QWidget *controle = nullptr;
        switch (c.tipo) {
        case TTipoCampoPapel::Texto: {
            QLineEdit *e = adicionarCampoPapel(c.controle, c.rotulo, c.campo, c.tamanho);
            TCompCtrl::Create(e)->MaiusculasSemAcento();
            controle = e;
            break;
        }
        case TTipoCampoPapel::Data:
            controle = vincularPapel(CriarCampoData(Painel, c.controle), c.campo);
            Painel->adicionarLinha(c.rotulo, {controle});
            break;
        case TTipoCampoPapel::Marcacao: {
            auto *ck = new QCheckBox(c.rotulo, Painel);
            ck->setObjectName(c.controle);
            ck->setEnabled(false);
            controle = vincularPapel(ck, c.campo);
            // The check box carries its own caption, so the row label stays empty.
            Painel->adicionarLinha(QString(), {controle});
            break;
        }
        }
        // The object name is the key for controlePapel. Names must be unique within a role, since
        // a repeated one would replace the earlier entry.
        m_controlesPapel[c.controle] = controle;
    }

    ConfigurarExclusao(QStringLiteral("pardes"), m_definicao.papel.nome);
    ConfigurarBusca(m_definicao.sqlBusca, QStringLiteral("pardes"));
    ConfigurarListagem(m_definicao.tituloListagem, m_definicao.sqlListagem);

    // Insert and change give true, any other state gives false. The call is virtual, so TFormMot
    // can add its own rule.
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { HabilitarEdicao(e == tetInsercao || e == tetAlteracao); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &) { CarregarDescricoes(); };
}

// DM keeps the concrete type of the module that is returned to the base, giving this class direct
// access to QPar and QPapel. It is null until this runs.
TDataModuleParceiro *TFormPapel::CriarModulo()
{
    DM = new TDMPapel(this, m_definicao);
    return DM;
}

QWidget *TFormPapel::controlePapel(const QString &nome) const
{
    const auto it = m_controlesPapel.find(nome);
    return it == m_controlesPapel.end() ? nullptr : it->second;
}

void TFormPapel::CarregarDescricoes()
{
    if (!DM) return;
    // The field is read only from an open dataset with a row; otherwise an empty QVariant goes to
    // the lookup. The leading :: on the next call is needed because this method hides the global
    // function of the same name.
    const QVariant municipio = DM->QPar.ativo() && !DM->QPar.vazio() ? DM->QPar.campo(QStringLiteral("parmuncod")).valor() : QVariant();
    ::CarregarDescricoes(kDescricaoMunicipio, municipio, {EditCidade, EditUF});
    // The category belongs to the role row, so it is read from QPapel and not from QPar.
    if (DBEditCategoria) {
        const QVariant categoria =
            DM->QPapel.ativo() && !DM->QPapel.vazio() ? DM->QPapel.campo(m_definicao.campoCategoria).valor() : QVariant();
        ::CarregarDescricoes(kDescricaoCategoria, categoria, {EditCR});
    }
}

void TFormPapel::HabilitarEdicao(bool editando)
{
    bbCidade->setEnabled(editando);
    if (bbCR) bbCR->setEnabled(editando);
    DBComboSituacao->setEnabled(editando);
    // Only check boxes need switching here; the text and date columns of the role are not touched
    // by this method.
    for (const TCampoPapel &c : m_definicao.camposPapel)
        if (c.tipo == TTipoCampoPapel::Marcacao)
            if (QWidget *w = controlePapel(c.controle)) w->setEnabled(editando);
    // the trade name follows the name at every save
    if (DBEditParFan)
        if (TVinculoCampo *v = VinculoDoControle(DBEditParFan)) v->definirSomenteLeitura(true);
}
