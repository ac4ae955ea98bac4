#include "registers/parties/party/CampoCodigo.h"

#include "framework/data/Campo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/data/DataSet.h"
#include "framework/search/Descricoes.h"
#include "framework/data/FonteDados.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/input/VinculoCampo.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/ItemMenuAtual.h"
#include "framework/core/Aplicacao.h"
#include "shell/DespachoRotinas.h"
#include "shell/MenuClassico.h"

#include <QLineEdit>
#include <QToolButton>

void TCampoCodigo::carregarDescricoes() const
{
    if (!codigo) return;
    TVinculoCampo *v = VinculoDoControle(codigo);
    TCampo *c = v ? v->campo() : nullptr;
    QList<QWidget *> controles;
    for (QLineEdit *d : descricoes) controles << d;
    CarregarDescricoes(sqlExibicao, c && c->dataSet()->ativo() && !c->dataSet()->vazio() ? c->valor() : QVariant(), controles);
}

TCampoCodigo AdicionarCampoCodigo(TPainelCadastro *painel, const QString &nome, const QString &rotulo, const QString &campo, int maximo,
                                  const TLookupCodigo &lookup)
{
    TCampoCodigo r;
    r.botao = painel->criarBotaoLista(lookup.botao, lookup.dica);
    QList<QWidget *> extras{r.botao};
    if (!lookup.chaveMais.isEmpty()) {
        r.botaoMais = new QToolButton(painel);
        r.botaoMais->setObjectName(lookup.botao + QStringLiteral("Mais"));
        r.botaoMais->setText(QStringLiteral("+"));
        r.botaoMais->setToolTip(QStringLiteral("Cadastrar"));
        extras << r.botaoMais;
        const QString chave = lookup.chaveMais, item = lookup.itemMenuMais;
        r.botaoMais->setFocusPolicy(Qt::NoFocus);
        QObject::connect(r.botaoMais, &QToolButton::clicked, painel, [chave, item] {
            ExecutarTratandoExcecao([&] {
                if (!item.isEmpty()) ItemMenuAtual = item;
                if (!AbrirRotinaPorChave(chave)) MostrarMensagem(MotivoRotinaIndisponivel(chave), tmInformacao);
            });
        });
    }
    QList<QWidget *> descricoes;
    for (const QString &d : lookup.descricoes) {
        QLineEdit *e = painel->criarDescricao(d);
        r.descricoes << e;
        extras << e;
        descricoes << e;
    }
    r.codigo = painel->adicionarCampo(nome, rotulo, campo, maximo, extras);
    r.sqlExibicao = lookup.sqlExibicao.isEmpty() ? lookup.sqlDescricao : lookup.sqlExibicao;
    const QString descrever = lookup.sqlDescricao, listar = lookup.sqlLista;
    QLineEdit *codigo = r.codigo;
    r.lookup = TCriadorLookup::Create(codigo, descricoes, r.botao, [codigo, descrever, listar](QWidget *sender, int tipo, QString &sql) {
        if (sender != codigo) return;
        if (tipo == slDescricao) sql = descrever;
        else if (tipo == slLista) sql = listar;
    });
    return r;
}
