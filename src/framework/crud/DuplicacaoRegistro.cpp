#include "framework/crud/DuplicacaoRegistro.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/crud/GlobaisCadastro.h"
#include "framework/search/TextosDescricao.h"

namespace {

bool janelaAberta(const char *nome)
{
    for (TipoForm *n = FormsAbertos; n; n = n->proximo)
        if (n->aberto && n->form && n->nome == QLatin1String(nome)) return true;
    return false;
}

// The remembered code takes a field's text and the key (first field) becomes 0.
void memorizarEZerarChave(TDataSet *ds, int campo)
{
    if (TCampo *c = ds->campo(campo)) CodigoMemorizado = c->texto();
    if (TCampo *chave = ds->campo(0)) chave->definirValor(0);
}

} // namespace

void DuplicarRegistro(TFonteDados *fonte, const QList<QWidget *> &descricoes, const QString &sqlOrigem, const QVariant &argumentos)
{
    TDataSet *ds = fonte ? fonte->dataSet() : nullptr;
    if (!ds) return;
    QStringList textos;
    for (QWidget *w : descricoes) textos << TextoControle(w);
    struct Devolver {
        const QList<QWidget *> &controles;
        const QStringList &textos;
        ~Devolver()
        {
            for (int i = 0; i < controles.size(); ++i) DefinirTextoControle(controles[i], textos.value(i));
        }
    } devolver{descricoes, textos};

    std::unique_ptr<TConsulta> origem = AbrirConsulta(sqlOrigem, argumentos);
    ds->inserir();
    for (TCampo *c : ds->campos()) {
        if (c->calculado() || c->somenteLeitura()) continue;
        const int coluna = origem->indiceColuna(c->nome());
        if (coluna < 0 || origem->eof() || origem->nulo(coluna)) continue;
        c->definirValor(origem->valor(coluna));
    }
    if (janelaAberta("FormPro")) memorizarEZerarChave(ds, 6);
    else if (janelaAberta("FormMetaAtac")) memorizarEZerarChave(ds, 3);
    else if (janelaAberta("FormCompPro")) memorizarEZerarChave(ds, 0);
    else {
        if (TCampo *c = ds->campo(2)) CodigoMemorizado = c->texto();
        if (TCampo *des = ds->campo(1)) {
            const QString fonteDes = (origem->quantidadeColunas() > 1 && !origem->eof()) ? ValorTexto(origem->valorOuVazio(1)) : QString();
            des->definirValor(fonteDes + QStringLiteral(" - COPIA"));
        }
    }
    origem.reset();
    for (int i = 0; i < descricoes.size(); ++i) DefinirTextoControle(descricoes[i], textos.value(i));
    GuardarTextosDescricao(descricoes, QStringLiteral("r"));
}
