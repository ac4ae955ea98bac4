#pragma once
// The kinds of a goal: its group level (TipoGrupoMeta: who the goal is split over) and its
// item dimension (TipoItemMeta: what each member's goal is set on), with the texts the goal
// table stores and the columns and tables each kind reads. The columns and tables are fixed
// here, never taken from input.
#include <QString>

enum TipoGrupoMeta { tgmSupervisor = 0, tgmVendedor = 1, tgmAreaVenda = 2, tgmEmpresa = 3 };
enum TipoItemMeta {
    timSupervisor = 0, timVendedor = 1, timAreaVenda = 2, timFornecedor = 3, timDepartamento = 4, timSecao = 5,
    timCategoria = 6, timSubcategoria = 7, timMarca = 8, timFamilia = 9, timProduto = 10, timDistribuicao = 11
};

struct TDefinicaoGrupoMeta {
    QString texto;       // stored in meta.metagrupo
    QString chave;       // the member's code column
    QString descricao;   // its description column
    QString origem;      // the member list's tables (with the join to par)
    QString tabela;      // the member's own table, without the join
};

struct TDefinicaoItemMeta {
    QString texto;       // stored in meta.metaitem
    QString chave;
    QString descricao;
    QString tabela;
    QString juncao;      // the extra join of the item table ("" when none)
};

const TDefinicaoGrupoMeta &DefinicaoGrupoMeta(TipoGrupoMeta tipo);
const TDefinicaoItemMeta &DefinicaoItemMeta(TipoItemMeta tipo);

// The group query: members with the number of item rows the goal (":0") holds for each.
// filtroExtra restricts the member list ("" for none; a fixed text of the caller, whose
// values are bound: ":1" onwards).
QString MontarSQLGrupos(TipoGrupoMeta grupo, const QString &filtroExtra);
// The item query of one member: every item of the dimension with the member's goal amounts,
// ":0" the goal and ":1" the member (the rows of other members are read when they are shown).
QString MontarSQLItens(TipoGrupoMeta grupo, TipoItemMeta item);
// The search of the goals of one pair of kinds: ":0" the typed description pattern, ":1" and
// ":2" the group and item texts.
QString SQLPesquisaMeta();
