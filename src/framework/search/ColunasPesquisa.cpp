#include "framework/search/ColunasPesquisa.h"

#include "framework/data/Campo.h"
#include "framework/output/CamposListagem.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/input/TextoControle.h"
#include "framework/text/TextoVariant.h"
#include "framework/input/VinculoCampo.h"

#include <QWidget>

QList<TColunaGrade> ColunasPesquisa(const TDataSet &resultado, const TOpcoesColunas &opcoes)
{
    QList<TColunaGrade> colunas;
    int soma = 0;
    for (int i = opcoes.primeiraColuna; i < resultado.quantidadeCampos(); ++i) {
        const TCampo *c = resultado.campo(i);
        TColunaGrade g;
        g.campo = c->nome();
        g.titulo = TituloCampo(opcoes.fonte, c->nome());
        int caracteres = LarguraCampo(opcoes.fonte, c->nome());
        if (caracteres < 1) {
            caracteres = opcoes.regraTamanho && c->tamanho() >= 1 && c->tamanho() <= 29 ? c->tamanho() : LarguraPadraoTipoCampo(c->tipo());
        }
        g.largura = 7 * caracteres;
        if (opcoes.alinharEsquerda) g.alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
        colunas << g;
        soma += g.largura;
    }
    if (!colunas.isEmpty() && opcoes.larguraGrade > 0) {
        const int antes = soma - colunas.last().largura;
        if (soma < opcoes.larguraGrade - 22) colunas.last().largura = opcoes.larguraGrade - 22 - antes;
    }
    return colunas;
}

TCampo *CampoDoControle(const QWidget *controle)
{
    TVinculoCampo *v = controle ? VinculoDoControle(const_cast<QWidget *>(controle)) : nullptr;
    return v ? v->campo() : nullptr;
}

namespace {
bool PrepararCampo(QWidget *controle)
{
    TVinculoCampo *v = VinculoDoControle(controle);
    return v && v->fonte() && v->fonte()->prepararEdicao();
}
} // namespace

void EscreverControle(QWidget *controle, const QVariant &valor)
{
    if (!controle) return;
    if (TCampo *c = CampoDoControle(controle)) {
        if (PrepararCampo(controle)) c->definirTexto(TextoVariant(valor));
        return;
    }
    DefinirTextoControle(controle, TextoVariant(valor));
}

void LimparControle(QWidget *controle)
{
    if (!controle) return;
    if (TCampo *c = CampoDoControle(controle)) {
        if (PrepararCampo(controle)) c->limpar();
        return;
    }
    DefinirTextoControle(controle, QString());
}

