#pragma once
// Reading, saving and deleting a goal (meta) with its items (metai), headless.
//   - the goals by level and dimension replace the goal's whole item set on save;
//   - the wholesale goals insert or update each item with a goal (pk_metai) and delete none.
// Both run in one transaction owned by the caller, with the goal row locked first, so two
// users saving one goal leave one user's whole set.
#include "commercial/goals/ItensMeta.h"
#include "commercial/goals/TiposMeta.h"

#include <QDate>
#include <QDateTime>

struct TCabecalhoMeta {
    int codigo = 0;
    QString descricao;
    QString status = QStringLiteral("A");
    QDate inicio, fim;
    std::optional<int> numeroDias;
    QString grupo, item;              // texts of the kinds
    QString tipoPremio;               // "P" / "V" / ""
    std::optional<Decimal> valorPremio;
    int usuario = 0;
    QDateTime horario;
};

TCabecalhoMeta LerCabecalhoMeta(int codigo);   // codigo 0 or missing: an empty goal
// The rows with a goal stored for a goal, with the goal columns of the window's model.
QList<TItemMeta> LerItensGravadosMeta(int codigo, TItensMeta::Modelo modelo);
// The same rows read now (the goal as it stands at opening: a save writes them back for the
// members never shown), turned into items only when the set is first needed.
TItensMeta::Gravados LerItensGravadosMetaAdiados(int codigo, TItensMeta::Modelo modelo);
// One member's rows of a goal by level and dimension (every item, amounts of the goal).
QList<TItemMeta> LerItensMembroMeta(TipoGrupoMeta grupo, TipoItemMeta item, int meta, int membro);

// Checks of the header before it is posted: description, status, and the period
// ("A data de Início deve ser anterior à data de Fim da Meta.").
void ValidarCabecalhoMeta(const TCabecalhoMeta &c);

enum class TModoGravacaoItens { Substituir, Atualizar };

// Saves header and items in one transaction owned by `dono`; answers the goal's code (a new
// goal takes the next of meta_metacod_seq). The user and the server time are stamped.
int GravarMeta(const void *dono, TCabecalhoMeta cabecalho, const TItensMeta &itens, TModoGravacaoItens modo);
void ExcluirMeta(const void *dono, int codigo);
