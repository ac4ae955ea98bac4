#include "registers/parties/party/LinhasParceiro.h"

#include "framework/input/CompCtrl.h"
#include "framework/crud/PainelCadastro.h"
#include "registers/parties/party/ControlesParceiro.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>

namespace {
QLineEdit *editVinculado(TPainelCadastro *painel, const QString &nome, const QString &campo, int maximo)
{
    auto *e = new QLineEdit(painel);
    e->setObjectName(nome);
    e->setMaxLength(maximo);
    painel->vincular(e, campo);
    return e;
}

// "DDD / <what>": the area code and the number side by side.
void telefone(TPainelCadastro *painel, const QString &rotulo, const QString &sufixo, const QString &campoDDD, const QString &campo,
              QLineEdit *&ddd, QLineEdit *&numero)
{
    numero = editVinculado(painel, QStringLiteral("DBEditPar") + sufixo, campo, 15);
    ddd = painel->adicionarCampo(QStringLiteral("DBEditParDDD") + sufixo, QStringLiteral("DDD / ") + rotulo, campoDDD, 10, {numero});
    TCompCtrl::Create(ddd)->SomenteNumeros();
    TCompCtrl::Create(numero)->SomenteNumeros();
}
} // namespace

TLinhasEndereco AdicionarLinhasEndereco(TPainelCadastro *painel, bool celular, bool www)
{
    TLinhasEndereco l;
    l.Rua = painel->adicionarCampo(QStringLiteral("DBEditParRua"), QStringLiteral("Endereço"), QStringLiteral("parrua"), 60);
    l.Bairro = painel->adicionarCampo(QStringLiteral("DBEditParBai"), QStringLiteral("Bairro"), QStringLiteral("parbai"), 60);
    TCompCtrl::Create(l.Rua)->MaiusculasSemAcento();
    TCompCtrl::Create(l.Bairro)->MaiusculasSemAcento();
    l.bbCidade = painel->criarBotaoLista(QStringLiteral("bbCidade"), QStringLiteral("Listagem de Municípios"));
    l.Cidade = painel->criarDescricao(QStringLiteral("EditCidade"));
    l.UF = painel->criarDescricao(QStringLiteral("EditUF"));
    l.UF->setMaximumWidth(40);
    l.MunCod = painel->adicionarCampo(QStringLiteral("DBEditParMunCod"), QStringLiteral("Município"), QStringLiteral("parmuncod"), 9,
                                      {l.bbCidade, l.Cidade, l.UF});
    TCompCtrl::Create(l.MunCod)->SomenteNumeros();
    l.CEP = painel->adicionarCampo(QStringLiteral("DBEditParCEP"), QStringLiteral("CEP"), QStringLiteral("parcep"), 10);
    TCompCtrl::Create(l.CEP)->SomenteNumeros();
    telefone(painel, QStringLiteral("Fone"), QStringLiteral("Fone"), QStringLiteral("pardddfone"), QStringLiteral("parfone"), l.DDDFone, l.Fone);
    telefone(painel, QStringLiteral("Fax"), QStringLiteral("Fax"), QStringLiteral("pardddfax"), QStringLiteral("parfax"), l.DDDFax, l.Fax);
    if (celular)
        telefone(painel, QStringLiteral("Celular"), QStringLiteral("Cel"), QStringLiteral("pardddcel"), QStringLiteral("parcel"), l.DDDCel, l.Cel);
    l.Email = painel->adicionarCampo(QStringLiteral("DBEditParEmail"), QStringLiteral("E-mail"), QStringLiteral("paremail"), 50);
    LigarEnderecoWeb(l.Email, QStringLiteral("E"));
    if (www) {
        l.WWW = painel->adicionarCampo(QStringLiteral("DBEditParWWW"), QStringLiteral("www"), QStringLiteral("parwww"), 50);
        LigarEnderecoWeb(l.WWW, QStringLiteral("H"));
    }
    return l;
}

TLinhasRG AdicionarLinhasRG(TPainelCadastro *painel)
{
    TLinhasRG l;
    l.Orgao = editVinculado(painel, QStringLiteral("DBEditParRGOrg"), QStringLiteral("parrgorg"), 20);
    l.UF = editVinculado(painel, QStringLiteral("DBEditParRGUF"), QStringLiteral("parrguf"), 2);
    l.UF->setMaximumWidth(40);
    l.Emissao = CriarCampoData(painel, QStringLiteral("DBEditParRGDEmi"));
    painel->vincular(l.Emissao, QStringLiteral("parrgdemi"));
    l.RG = painel->adicionarCampo(QStringLiteral("DBEditParRG"), QStringLiteral("R.G. / Órgão / UF / Emissão"), QStringLiteral("parrg"), 20,
                                  {l.Orgao, l.UF, l.Emissao});
    TCompCtrl::Create(l.Orgao)->MaiusculasSemAcento();
    TCompCtrl::Create(l.UF)->MaiusculasSemAcento()->SomenteLetras();
    return l;
}
